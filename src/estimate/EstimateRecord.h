#pragma once

// The JSON document in which the service stores an estimate.

#include "estimate/EstiInputData.h"
#include "estimate/RouteLeg.h"

#include <QDateTime>

namespace brellix {

/// The text of the document. The costs come from the input's cost tree, so `result` must be that of
/// the last calculateResult, and have been handed to the tree's setOpExpense.
QString buildEstiContent(const EstiInputData &input, const EstimateResultObject &result,
                         const QString &excRouteStr, const QList<RouteLeg> &routePoints);

/// The document, if it can be read: a JSON object whose vessel, cargo rows, port rows, result and
/// cost texts are each missing or of their form, the texts parsing. A part that is there but
/// unreadable speaks of a damaged document, whose figures are not to be trusted. Ask this before
/// giving up the estimate that is open.
std::optional<QJsonObject> decodeEstiContent(const QString &text);

/// What a document holds for the working state. An absent value leaves the state's own as it is.
struct OpenedEstimate
{
    EstiInputData input;
    std::optional<QDateTime> departuredate;
    /// The average over the saved legs.
    std::optional<double> speed;
    /// False once a rotation has been read: its rows keep their own speeds.
    std::optional<bool> useOneSpeed;
    std::optional<double> ttlDistance;
    std::optional<double> ttlTime;
    std::optional<double> ttlSeaTime;
    std::optional<QString> excRouteStr;
    std::optional<QList<RouteLeg>> routePoints;
};

/// Never fails: whatever is missing or of the wrong form is skipped.
OpenedEstimate readEstimateRecord(const QJsonObject &record);

} // namespace brellix
