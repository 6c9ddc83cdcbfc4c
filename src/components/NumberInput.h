#pragma once

#include "components/NumberRules.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// A number field, edited through the application's keypad. Drawn by NumberField.
///
/// A screen sets the precision, fills the field with `showNumber`, and reads `numValue` on
/// `change`.
class NumberInput : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(QString realText READ realText NOTIFY displayChanged)
    Q_PROPERTY(int caret READ caret NOTIFY displayChanged)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY isEditingChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool formattedOutput READ formattedOutput NOTIFY formattedOutputChanged)

public:
    using QObject::QObject;

    /// Shows the value with that many decimals, or else in its shortest form, and goes back to that
    /// form whenever the keypad leaves. What the user is typing stays while it spells this value.
    void showNumber(double value, std::optional<int> decimals = {});

    /// The displayed text without separators, rounded to the precision unless that is 0.
    QString text() const;
    void setText(const QString &text);
    /// The displayed text as it stands.
    QString realText() const { return m_display; }
    /// 0 for an empty text and for one that is no number.
    double numValue() const;
    /// With separators, and without decimals that are all zeros.
    QString formattedStr() const;

    /// The decimals that count. With 0, the default, the value is not rounded, but a hardware
    /// keyboard cannot type a point.
    int precision() const { return m_precision; }
    void setPrecision(int precision);
    /// Shows thousands separators while the field has no focus. Not for a field that the user
    /// edits: its decimals are filled up again as fast as they are deleted.
    bool formattedOutput() const { return m_formattedOutput; }
    void setFormattedOutput(bool formatted);
    bool allowNegative() const { return m_rules.allowNegative; }
    void setAllowNegative(bool allow) { m_rules.allowNegative = allow; }

    bool focusOutValidate() const { return m_focusOutValidate; }
    void setFocusOutValidate(bool validate) { m_focusOutValidate = validate; }
    bool required() const { return m_rules.required; }
    void setRequired(bool required) { m_rules.required = required; }
    std::optional<double> minValue() const { return m_rules.minValue; }
    void setMinValue(std::optional<double> value) { m_rules.minValue = value; }
    std::optional<double> maxValue() const { return m_rules.maxValue; }
    void setMaxValue(std::optional<double> value) { m_rules.maxValue = value; }
    /// Why the last validation failed; empty when it passed.
    QString errorString() const { return m_errorString; }

    /// Where the next key acts. A caret at the very start counts as one at the end.
    int caret() const;
    void setCaret(int position);
    /// True while the field is the keypad's highlighted target.
    bool isEditing() const { return m_isEditing; }

    /// Brings the keypad. A tap on the field being edited puts the caret at `position` instead.
    Q_INVOKABLE void tap(int position = 0);
    /// A key of a hardware keyboard. False when it means nothing to a number field.
    Q_INVOKABLE bool typeKey(int key, const QString &character);
    Q_INVOKABLE void setFocused(bool focused);
    /// The field is hidden, or its list has dropped it: the keypad must not edit it unseen.
    Q_INVOKABLE void leaveSight();

signals:
    /// After each key, never for a text set from code.
    void change();
    void displayChanged();
    void isEditingChanged();
    void errorStringChanged();
    void formattedOutputChanged();
    void focusRequested();

private:
    friend class MySoftNumberKeyboard;

    void beginEditing();
    void endEditing();
    void applyKey(const QString &keyNo, const QString &label);
    void insert(const QString &label);

    void takeKeypad();
    bool accepts(const QString &character) const;
    bool validate();
    QString written(double value) const;
    QString withoutSeparators() const;
    void setDisplay(const QString &display);

    QString m_display;
    int m_caret = 0;
    bool m_isEditing = false;
    bool m_wasEdited = false;
    QString m_errorString;

    int m_precision = 0;
    bool m_formattedOutput = false;
    bool m_focusOutValidate = false;
    NumberRules m_rules;
    std::optional<int> m_shownDecimals;
};

} // namespace brellix
