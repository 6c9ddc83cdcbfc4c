#pragma once

/// What the service says when it refuses. A client looks for these anywhere in the text it gets.
namespace brellix::FaultTexts {

/// Stands before the part of a fault text that is meant for the user.
inline constexpr char EXCEPTION_PREFIX[] = "com.brellix.QuarnException :";

inline constexpr char SESSION_TIMEOUT[] = "Session timeout";
inline constexpr char SIGNED_IN_ELSEWHERE[] = "Account at another location of your login";
inline constexpr char CONFIRM_MAIL_FAILED[] = "Failed to send confirm email";

// A refused login is no fault: these come in the login reply.
inline constexpr char UNKNOWN_USER[] = "The user does not exist";
inline constexpr char WRONG_PASSWORD[] = "Password Error";

} // namespace brellix::FaultTexts
