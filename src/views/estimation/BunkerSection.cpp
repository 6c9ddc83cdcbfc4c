/*
 * Ties the section's number fields to the open estimate through one table. Each row names a field
 * and a function that finds its value; the constructor makes a bound input from each row, whose
 * edits go straight to that value. Changes made elsewhere, such as a picked price, reach the
 * inputs through `showValues`.
 */
#include "views/estimation/BunkerSection.h"

#include "estimate/Calculation.h"
#include "voyage/DataUtils.h"

namespace brellix {
namespace {

// The member is a template argument, so each instance is a plain function that fits the table. It
// asks for the open estimate at every call, and so follows a change of estimate where a stored
// reference would not.
template <double EstiInputData::*member>
double &ofEstimate()
{
    return openEstimate().*member;
}

template <double VesselObject::*member>
double &ofVessel()
{
    return openEstimate().vData.*member;
}

struct Field
{
    const char *name;
    double &(*value)();
    /// The item of the cost tree through which the value enters the result.
    const char *costItem = nullptr;
    int precision = 2;
    /// Another value that every edit sets too.
    double &(*mirror)() = nullptr;
};

// The names are the keys by which `field` finds an input; `takePickedPrice` relies on "FOPrice".
constexpr Field FIELDS[] = {
    {"FOLaden", ofVessel<&VesselObject::FOLaden>},
    {"FOBallast", ofVessel<&VesselObject::FOBallast>},
    {.name = "DOSea",
     .value = ofVessel<&VesselObject::DOSea>,
     .mirror = ofVessel<&VesselObject::DOBallast>},
    {"DOBallast", ofVessel<&VesselObject::DOBallast>},
    {"FOPortIdle", ofVessel<&VesselObject::FOPortIdle>},
    {"DOPortIdle", ofVessel<&VesselObject::DOPortIdle>},
    {"FOPortWork", ofVessel<&VesselObject::FOPortWork>},
    {"DOPortWork", ofVessel<&VesselObject::DOPortWork>},
    {"FOPrice", ofEstimate<&EstiInputData::foPrice>},
    {"DOPrice", ofEstimate<&EstiInputData::doPrice>},
    {"hireTxt", ofEstimate<&EstiInputData::hireFee>, "HireDay"},
    {"demurrageTxt", ofEstimate<&EstiInputData::demurrage>, "Demurrage"},
    {"dispatchTxt", ofEstimate<&EstiInputData::dispatch>, "Dispatch"},
    {"cevTxt", ofEstimate<&EstiInputData::cev>, "CEV"},
    {"ilohcTxt", ofEstimate<&EstiInputData::ilohc>, "ILOHC"},
    {"ballastBonusTxt", ofEstimate<&EstiInputData::ballastBonus>, "BallastBonus"},
    {"otherTxt", ofEstimate<&EstiInputData::otherFee>, "OpOther"},
    {.name = "hireCommTxt", .value = ofEstimate<&EstiInputData::hireComm>, .precision = 3},
};

} // namespace

BunkerSection::BunkerSection(QObject *parent)
    : Section(Tab::Bunker, "estimation/BunkerLayout.qml", parent)
{
    for (const Field &field : FIELDS) {
        const auto write = [this, field](double number) {
            field.value() = number;
            if (field.costItem)
                openEstimate().estimateCostGrid.countItem(field.costItem);
            // Typing 2.5 into DOSea sets DOBallast to 2.5 as well, and the refresh makes that
            // visible. It doesn't work backwards: 3 typed into DOBallast leaves DOSea at 2.5.
            if (field.mirror) {
                field.mirror() = number;
                showValues();
            }
        };
        const BoundNumber::Format format{.precision = field.precision, .isFixed = false};
        m_fields.insert(field.name, new BoundNumber(format, field.value, write, this));
    }
    connect(&m_bunkerSpin, &BunkerSpinner::selectedBunkerPrice, this,
            &BunkerSection::takePickedPrice);
}

// Null for a name that is not in the table.
NumberInput *BunkerSection::field(const QString &name) const
{
    return m_fields.value(name);
}

void BunkerSection::pickPrice(NumberInput *priceField)
{
    AppHost::current().hideNumberKeyboard();
    // The field is set before the callout opens, because `takePickedPrice` later tells by it which
    // price to write.
    m_bunkerSpin.setRelateObj(priceField);
    m_bunkerSpin.toggle();
}

void BunkerSection::updateView()
{
    showValues();
    // Cleared only once the inputs show the present values.
    voyage().needReCalculate = false;
}

void BunkerSection::onNext()
{
    // The costs must be in the tree before the base class moves on.
    writeEnteredCosts(openEstimate());
    Section::onNext();
}

void BunkerSection::takePickedPrice()
{
    // Any field other than FOPrice gets its pick written to `doPrice`.
    const bool isFuelOil = m_bunkerSpin.relateObj() == field("FOPrice");
    (isFuelOil ? openEstimate().foPrice : openEstimate().doPrice) = m_bunkerSpin.getPrice();
    showValues();
    m_bunkerSpin.close();
}

void BunkerSection::showValues()
{
    for (BoundNumber *field : std::as_const(m_fields))
        field->refresh();
}

} // namespace brellix
