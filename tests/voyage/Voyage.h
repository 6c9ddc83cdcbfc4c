/*
 * Gives the voyage tests a scripted service, a recording host and the shared data object, along
 * with helpers that fill in ports and play distance replies. A test usually picks ports,
 * calculates with the miles it wants, and reads the rows back by column.
 */
#pragma once

#include "support/RecordingHost.h"
#include "support/ScriptedService.h"
#include "support/TestPlatform.h"
#include "voyage/DataUtils.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace brellix::test {

inline constexpr char DISTANCE[] = "InParamATCalcDis4Mobile";

class Voyage : public testing::Test
{
protected:
    /// The reply for a rotation such as "A,B,C", whose ports the service calls "Port A" and so on.
    static QVariant route(const QString &portStr, const QList<double> &miles)
    {
        const QStringList ids = portStr.split(',');
        const auto port = [](const QString &id) {
            return QJsonObject{
                {"lat", 1}, {"lon", 2}, {"wt", "0"}, {"wn", "Port " + id}, {"wc", id}};
        };
        QJsonArray legs;
        for (int i = 0; i < miles.size(); ++i) {
            // Leg i joins ids i and i + 1, so the rotation needs at least one more id than there
            // are distances.
            legs.append(QJsonObject{{"route", QJsonArray{port(ids[i]), port(ids[i + 1])}},
                                    {"distance", miles[i]}});
        }
        return QString(QJsonDocument({{"success", true}, {"routePoints", legs}}).toJson());
    }

    void pick(const QString &portStr)
    {
        // Rows are added to those already there, and an empty id adds a blank one. The names
        // differ from the "Port A" of a reply, which shows whether a reply has been applied.
        for (const QString &id : portStr.split(','))
            data.appendPort({.PortID = id, .PortName = id + ",XX"});
    }

    void calculate(const QList<double> &miles)
    {
        data.getDistance();
        // The reply is built from the rows as they stand, so its ports match the request; the
        // caller has to give one distance per leg.
        service.answer(DISTANCE, route(data.createPortStr(), miles));
    }

    QList<PortObject> &rows() { return data.estiInputData.pData; }

    template <typename T>
    QList<T> column(T PortObject::*field)
    {
        QList<T> values;
        for (const PortObject &row : rows())
            values.append(row.*field);
        return values;
    }

    ScriptedService service;
    RecordingHost host;
    // Members are built in the order declared: the service must exist before its endpoint is used,
    // and the platform before the data object is fetched.
    TestPlatform platform{service.endpoint()};
    DataUtils &data = DataUtils::getInstance();
};

} // namespace brellix::test
