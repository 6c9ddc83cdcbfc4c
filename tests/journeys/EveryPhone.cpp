/*
 * Repeats the EveryPhone tests in two languages on two screens, four runs in all.
 */
#include "support/Journey.h"

namespace brellix::test {

INSTANTIATE_TEST_SUITE_P(On, EveryPhone,
                         testing::Values(Phone{Texts::ENGLISH, "480x800@240"},
                                         Phone{Texts::CHINESE, "480x800@240"},
                                         Phone{Texts::ENGLISH, "1080x1920@420"},
                                         Phone{Texts::CHINESE, "1080x1920@420"}),
                         [](const auto &info) {
                             // Drops the density, since a test name may not contain '@':
                             // "480x800@240" gives "480x800".
                             const QString size = info.param.screen.section('@', 0, 0);
                             return (info.param.locale + '_' + size).toStdString();
                         });

} // namespace brellix::test
