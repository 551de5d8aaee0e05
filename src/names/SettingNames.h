#pragma once
// The settings that name the time services and the connectivity probe. Their defaults point at
// the time server built into the app: "{timeserver}" stands for the loopback address and port
// it was started on, so that the daily features work with no internet and still go through
// real HTTP. A user's settings file may point them at any service of the same forms.
namespace zuvo::addresses {

// Answers with a date, "/" and a time of day: the refill countdown's clock.
inline constexpr const char* kRefillTime = "time.refillUrl";
// Answers with a JSON text whose "datetime" starts with the local ISO date: the check-in's day.
inline constexpr const char* kDate = "time.dateUrl";
// Any answer at all means the network works.
inline constexpr const char* kProbe = "time.probeUrl";

inline constexpr const char* kBuiltInServer = "{timeserver}";

}  // namespace zuvo::addresses
