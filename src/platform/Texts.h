#pragma once

#include <QString>

/// The bundle "home": every text that the user reads, by key. QML reads it through qsTrId.
namespace brellix::Texts {

inline constexpr char ENGLISH[] = "en_US";
inline constexpr char CHINESE[] = "zh_CN";

/// From now on texts come from this locale, and from no other.
void setLocale(const QString &locale);

/// The text of the key; a key that the bundle lacks stands for itself.
QString get(const QString &key);

} // namespace brellix::Texts
