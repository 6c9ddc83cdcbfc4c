/*
 * Applies edits to the lists of ports and cargoes and compares the rows that remain. For ports the
 * question is which leg distances survive, for cargoes whether order and numbering hold and one
 * row is always left.
 */
#include "voyage/Voyage.h"

namespace brellix::test {
namespace {

TEST_F(Voyage, KeepsOnlyTheLegsThatAnEditOfTheRotationLeavesAlone)
{
    struct Case
    {
        std::function<void()> edit;
        QString ports;
        QList<double> miles;
    };
    // A row holds the distance of the leg that ends there. Removing B therefore breaks the leg to
    // C, which drops to 0, while the one to D stays. A blank row breaks nothing, but a named port
    // in the same place does. Moves past either end and the index 4 change nothing.
    const Case cases[] = {
        {[&] { data.removePort(1); }, "A,C,D", {0, 0, 300}},
        {[&] { data.removePort(0); }, "B,C,D", {0, 200, 300}},
        {[&] { data.insertPort(2); }, "A,B,,C,D", {0, 100, 0, 200, 300}},
        {[&] { data.insertPort(2, {.PortID = "RP1"}); }, "A,B,RP1,C,D", {0, 100, 0, 0, 300}},
        {[&] { data.setPort(1, "X", "X"); }, "A,X,C,D", {0, 0, 0, 300}},
        {[&] { data.movePort(3, 0); }, "D,A,B,C", {0, 0, 100, 200}},
        {[&] { data.upMovePort(0); }, "A,B,C,D", {0, 100, 200, 300}},
        {[&] { data.downMovePort(3); }, "A,B,C,D", {0, 100, 200, 300}},
        {[&] { data.removePort(4); }, "A,B,C,D", {0, 100, 200, 300}},
    };
    for (const auto &[edit, ports, miles] : cases) {
        data.resetData();
        pick("A,B,C,D");
        calculate({100, 200, 300});
        // The edit runs only now, on rows that each pass has built anew.
        edit();
        EXPECT_EQ(column(&PortObject::PortID).join(','), ports);
        EXPECT_EQ(column(&PortObject::Distance), miles) << ports.toStdString();
    }
}

TEST_F(Voyage, EditsCargoRowsButNeverLeavesNone)
{
    QList<CargoObject> &cargoes = data.estiInputData.cData;
    cargoes = {{.Cargo = "coal"}, {.Cargo = "ore"}};

    // Coal, ore becomes coal, blank, ore, then coal, ore, blank, then ore, coal, blank, and the
    // last step drops the blank.
    data.insertCargo(1);
    data.upMoveCargo(2);
    data.downMoveCargo(0);
    data.removeCargo(2);
    ASSERT_EQ(cargoes.size(), 2);
    EXPECT_EQ(cargoes[0].Cargo + ',' + cargoes[1].Cargo, "ore,coal");

    data.removeCargo(0);
    // Removing the only row puts a fresh one in its place, numbered 1.
    data.removeCargo(0);
    ASSERT_EQ(cargoes.size(), 1);
    EXPECT_EQ(std::tie(cargoes[0].Cargo, cargoes[0].no), std::tuple("", 1));
}

} // namespace
} // namespace brellix::test
