#include "views/SettingView.h"

namespace brellix {

SettingView::SettingView(QObject *parent) : View("SettingLayout.qml", parent) {}

} // namespace brellix
