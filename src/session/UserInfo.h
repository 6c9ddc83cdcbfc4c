#pragma once

#include <QString>

namespace brellix {

/// The user of the last successful login. A logout leaves it as it is.
struct UserInfo
{
    QString OperID;
    /// The e-mail address that the user signs in with.
    QString UserID;
    /// The nickname.
    QString OperName;
    QString OperType;
    QString DefaultFlag;
    QString CheckFlag;
    QString OperStatus;
    QString LoginType;
    /// The newest version of the application that the service knows.
    QString CurrentVersion;
    /// 1 lets the user switch adverts off.
    double DisEstiTab = 0;
    QString Locale;
    /// The session token that every business call carries.
    QString uuid;
    QString jsessionid;
    /// The file name of the user's photo on the resource host.
    QString pictureUrl;
};

} // namespace brellix
