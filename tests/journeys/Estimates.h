#pragma once

#include "support/Journey.h"
#include "voyage/DataUtils.h"

namespace brellix::test {

inline constexpr char SAVE[] = "InParamATEstiMod4Mobile";
inline constexpr char LIST[] = "InParamATVoyageEstiQry";

/// The worked example, from Hamburg by Santos to Buenos Aires at 12 knots.
EstiInputData sampleEstimate();
/// The saved document of an estimate whose legs are as long as its sea days take at 12 knots.
QString documentOf(EstiInputData input);
/// Makes it the open estimate, as yet unsaved, and goes to its report.
void showReportOf(Journey &user, const EstiInputData &input);

/// From the report; `button` is "saveBtn" or "saveAsBtn".
void save(Journey &user, const QString &title, const QString &button = "saveBtn");
/// Stores a document with the real service, behind the application's back, and sets the clock to
/// the real time with which the service stamps it.
void store(Journey &user, const QString &title, const QString &content, const QString &shipID = "");
/// Taps a button of the history's action bar, a moment after the row was selected.
void actOnRow(Journey &user, const QString &button);
/// Opens the estimate from the history.
void load(Journey &user, const QString &label);

} // namespace brellix::test
