/*
 * Searches ports while the user types and keeps the typed text apart from the last accepted one.
 * `edit` starts a search, whose result fills the rows and shows or hides the list; `pick` copies a
 * row out and makes its label the accepted text. Losing the focus puts that text back unless
 * `isMap` is set.
 */
#include "components/MyAutoComboBox.h"

#include "localdb/PortSearch.h"
#include "session/GClient.h"

namespace brellix {

void MyAutoComboBox::setText(const QString &text)
{
    m_text = text;
    needPopup = true;
    hideList();
    setInputText(text);
}

void MyAutoComboBox::setPrompt(const QString &prompt)
{
    if (std::exchange(m_prompt, prompt) != prompt)
        emit promptChanged();
}

void MyAutoComboBox::setDataProvider(const QList<PortItem> &rows)
{
    m_dataProvider = rows;
    emit labelsChanged();
}

QStringList MyAutoComboBox::labels() const
{
    QStringList labels;
    for (const PortItem &row : m_dataProvider)
        labels.append(row.*labelField);
    return labels;
}

void MyAutoComboBox::portQuery(const QString &prefix)
{
    // The round is copied when the search starts. If `hideList` has since raised it, say from 3 to
    // 4, the late result is dropped.
    const auto showRows = [this, round = m_round](const SQLRows &rows) {
        if (round != m_round)
            return;
        setDataProvider(PortItem::fromRows(rows));
        setListShown(!rows.isEmpty());
    };
    searchPorts(prefix, {.owner = this, .result = showRows});
}

void MyAutoComboBox::edit(const QString &inputText)
{
    setInputText(inputText);
    // Reading the flag also sets it again, so false skips the search for one edit only.
    if (!std::exchange(needPopup, true))
        return;
    if (inputText.isEmpty())
        hideList();
    else
        portQuery(inputText);
}

void MyAutoComboBox::pick(int index)
{
    if (index < 0 || index >= m_dataProvider.size())
        return;
    if (GClient::getInstance().isIOS() && !m_inputText.isEmpty())
        restartInput();
    selectedItem = m_dataProvider.at(index);
    selectedIndex = index;
    // Set before `picking`, because the input then gives up the focus and `setFocused` may write
    // `m_text` back.
    m_text = *selectedItem.*labelField;
    setInputText(isMap ? QString() : m_text);
    hideList();
    emit picking();
    emit CLOSE_PORT_DROPDOWN();
}

void MyAutoComboBox::setFocused(bool focused)
{
    if (focused) {
        emit entered();
        return;
    }
    hideList();
    // A name that was typed but not picked must not pass for the port.
    if (!isMap)
        setInputText(m_text);
}

void MyAutoComboBox::hideList()
{
    ++m_round;
    setListShown(false);
}

// Ends the system's editing session, which could write the typed letters back over the pick.
void MyAutoComboBox::restartInput()
{
    // Signals both states in turn, so the flag ends as false.
    for (const bool withdrawn : {true, false}) {
        m_isInputWithdrawn = withdrawn;
        emit isInputWithdrawnChanged();
    }
}

void MyAutoComboBox::setInputText(const QString &text)
{
    if (std::exchange(m_inputText, text) != text)
        emit inputTextChanged();
}

void MyAutoComboBox::setListShown(bool shown)
{
    if (std::exchange(m_isListShown, shown) != shown)
        emit isListShownChanged();
}

} // namespace brellix
