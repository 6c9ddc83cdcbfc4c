#include "session/ScreenId.h"

#include <array>

namespace brellix {
namespace {

/// In the order of the constants.
constexpr std::array names{
    "DistanceEstView", "LoginView", "SignUpView",  "RecordView",
    "SettingView",     "HelpView",  "SponserView",
};
static_assert(names.size() == size_t(ScreenId::Sponsor) + 1);

} // namespace

QString screenName(ScreenId screen)
{
    return names.at(size_t(screen));
}

} // namespace brellix
