#pragma once

#include <QString>

namespace brellix {

/// The screens that the navigator shows. The help is a web page, shown over the distance screen.
enum class ScreenId { Distance, Login, SignUp, Record, Setting, Help, Sponsor };

/// The name under which a screen's layout is found, as in "LoginView/btnSign".
QString screenName(ScreenId screen);

} // namespace brellix
