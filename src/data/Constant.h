#pragma once

/// The keys of the local stores.
namespace brellix::Constant {

/// The e-mail address that the user signs in with, whatever the key's name suggests.
inline constexpr char COOKIE_OPERID[] = "OperID";
/// The password's name in the protected credential storage.
inline constexpr char COOKIE_PASSWD[] = "Passwd";

/// "show" or "hide".
inline constexpr char AD_SWITCH[] = "adSwitch";
/// The exclusions that a new voyage starts with.
inline constexpr char EXC_ROUTE_STR[] = "excRouteStr";
/// The chosen basemap, a record of id, label and url.
inline constexpr char CURR_MAP_OBJ[] = "currMapObj";
/// Stands before the id of a route preference; the value is a boolean.
inline constexpr char ROUTE_CHOICE_PREFIX[] = "RG";

} // namespace brellix::Constant
