/*
 * Edits one number as display text plus a caret, and derives the value from that text when asked.
 * A tap or a hardware key first takes the keypad over from the previous field; keys then come back
 * from the keypad through `applyKey`, which changes the text and emits `change`. A new text set
 * from code goes through `setDisplay`, which resets the caret. When the keypad leaves,
 * `endEditing` rewrites an edited text in the form last asked of `showNumber`. A keyboard host
 * must exist before the field is tapped or typed into.
 */
#include "components/NumberInput.h"

#include "components/MySoftNumberKeyboard.h"
#include "components/NumberKeyboardHost.h"
#include "platform/Platform.h"
#include "utils/NumberUtils.h"
#include "utils/StringUtils.h"

#include <QRegularExpression>

namespace brellix {
namespace {

/// The keypad's key that does the same as a key of a hardware keyboard; empty for a character.
QString keyNoOf(int key)
{
    static const QHash<int, QString> keys{
        {Qt::Key_Backspace, "DEL"}, {Qt::Key_Delete, "clear"}, {Qt::Key_Left, "prev"},
        {Qt::Key_Right, "next"},    {Qt::Key_Return, "hide"},  {Qt::Key_Enter, "hide"},
        {Qt::Key_Escape, "hide"},
    };
    return keys.value(key);
}

} // namespace

void NumberInput::showNumber(double value, std::optional<int> decimals)
{
    m_shownDecimals = decimals;
    const QString shown = written(value);
    // An owner may write the value back on each `change`. While "12." is being typed and the value
    // is 12, both spell "12", so the point survives.
    if (m_isEditing && shown == written(numValue()))
        return;
    m_wasEdited = false;
    setText(shown);
}

QString NumberInput::text() const
{
    const QString text = withoutSeparators();
    if (m_precision == 0 || text.isEmpty())
        return text;
    // With precision 2, "1234.567" is formatted to "1,234.57", loses its comma and reads
    // "1234.57".
    return StringUtils::numToStr(StringUtils::strToNum(m_rules.format(text).remove(',')), true);
}

void NumberInput::setText(const QString &text)
{
    setDisplay(m_formattedOutput ? m_rules.format(text) : text);
}

double NumberInput::numValue() const
{
    return StringUtils::strToNum(text());
}

QString NumberInput::formattedStr() const
{
    static const QRegularExpression zeroDecimals(R"(\.0+$)");
    return m_rules.format(text()).remove(zeroDecimals);
}

void NumberInput::setPrecision(int precision)
{
    m_precision = precision;
    m_rules.precision = precision;
}

void NumberInput::setFormattedOutput(bool formatted)
{
    if (std::exchange(m_formattedOutput, formatted) != formatted)
        emit formattedOutputChanged();
}

int NumberInput::caret() const
{
    // A stored 0 stands for the end: after a new text "123" the next key acts at 3.
    return m_caret == 0 ? static_cast<int>(m_display.size()) : m_caret;
}

void NumberInput::setCaret(int position)
{
    m_caret = std::clamp(position, 0, static_cast<int>(m_display.size()));
    emit displayChanged();
}

void NumberInput::tap(int position)
{
    if (m_isEditing)
        setCaret(position);
    takeKeypad();
}

bool NumberInput::typeKey(int key, const QString &character)
{
    const QString keyNo = keyNoOf(key);
    if (keyNo.isEmpty() && !accepts(character))
        return false;
    takeKeypad();
    NumberKeyboardHost::current().numberKeyboard().press(keyNo, character);
    return true;
}

void NumberInput::setFocused(bool focused)
{
    if (focused)
        setDisplay(withoutSeparators());
    else if (m_focusOutValidate && !validate())
        emit focusRequested();
    else if (m_formattedOutput)
        setText(text());
}

void NumberInput::leaveSight()
{
    // Closing the keypad resizes the list, which is in the middle of laying itself out.
    Platform::clock().nextFrame(this, [this] {
        // By the next frame another field may have the keypad, which must then stay open.
        if (m_isEditing)
            NumberKeyboardHost::current().hideNumberKeyboard();
    });
}

void NumberInput::beginEditing()
{
    if (std::exchange(m_isEditing, true))
        return;
    m_wasEdited = false;
    // A 0 is emptied so that typing 5 gives "5". `endEditing` tests for 0 apart from
    // `m_wasEdited`, so the 0 comes back when nothing was typed.
    if (numValue() == 0)
        setText({});
    setCaret(0);
    emit isEditingChanged();
    emit focusRequested();
}

void NumberInput::endEditing()
{
    if (!std::exchange(m_isEditing, false))
        return;
    // What stays on show is the value that counts, not "12." or digits beyond the precision.
    if (m_wasEdited || numValue() == 0)
        setText(written(numValue()));
    emit isEditingChanged();
}

void NumberInput::applyKey(const QString &keyNo, const QString &label)
{
    emit focusRequested();
    const int position = caret();
    if (keyNo == "DEL") {
        // With "123" and the caret at 2 the text becomes "13". `setText` resets the caret, so it
        // is placed afterwards, at 1.
        setText(m_display.left(std::max(position - 1, 0)) + m_display.mid(position));
        setCaret(position - 1);
    } else if (keyNo == "clear") {
        setText({});
    } else if (keyNo == "prev") {
        setCaret(position - 1);
    } else if (keyNo == "next") {
        setCaret(position + 1);
    } else {
        insert(label);
    }
    m_wasEdited = true;
    emit change();
}

void NumberInput::insert(const QString &label)
{
    // A second point would turn the text into no number, and so the value into 0.
    if (label == "." && m_display.contains('.'))
        return;
    // Read before inserting, since a stored 0 means the end of the old text. "1234" with the caret
    // at 2 and "00" gives "120034" and caret 4.
    const int position = caret();
    m_display.insert(position, label);
    setCaret(position + static_cast<int>(label.size()));
}

void NumberInput::takeKeypad()
{
    if (m_isEditing)
        return;
    NumberKeyboardHost &host = NumberKeyboardHost::current();
    // The old target is released before the host replaces it; later, the call would reach the new
    // field.
    host.numberKeyboard().resetTargetProperty();
    host.showNumberKeyboard(*this);
    host.numberKeyboard().setTargetProperty();
}

bool NumberInput::accepts(const QString &character) const
{
    if (character == ".")
        return m_precision != 0;
    if (character == "-")
        return m_rules.allowNegative;
    return character.size() == 1 && character >= "0" && character <= "9";
}

bool NumberInput::validate()
{
    m_errorString = m_rules.validate(text());
    emit errorStringChanged();
    return m_errorString.isEmpty();
}

QString NumberInput::written(double value) const
{
    return m_shownDecimals ? NumberUtils::toFixed(value, *m_shownDecimals)
                           : StringUtils::numToStr(value, true);
}

QString NumberInput::withoutSeparators() const
{
    return m_formattedOutput ? QString(m_display).remove(',') : m_display;
}

void NumberInput::setDisplay(const QString &display)
{
    // `setCaret` also emits `displayChanged`, so it announces the new text.
    if (std::exchange(m_display, display) != display)
        setCaret(0);
}

} // namespace brellix
