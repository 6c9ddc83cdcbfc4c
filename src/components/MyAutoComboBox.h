#pragma once

#include "localdb/PortItem.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace brellix {

/// The box in which a port is picked by typing the start of its name. Drawn by PortSearchBox.
class MyAutoComboBox : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(QString inputText READ inputText NOTIFY inputTextChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY promptChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(bool isListShown READ isListShown NOTIFY isListShownChanged)
    /// While it is, the input neither shows nor takes keys.
    Q_PROPERTY(bool isInputWithdrawn MEMBER m_isInputWithdrawn NOTIFY isInputWithdrawnChanged)

public:
    using QObject::QObject;

    /// What the owner wrote, or the label picked last. Typing does not change it.
    QString text() const { return m_text; }
    void setText(const QString &text);
    /// What the input shows.
    QString inputText() const { return m_inputText; }
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString &prompt);

    const QList<PortItem> &dataProvider() const { return m_dataProvider; }
    void setDataProvider(const QList<PortItem> &rows);
    /// The rows as the list shows them.
    QStringList labels() const;
    bool isListShown() const { return m_isListShown; }

    /// Lists the first 20 ports whose names begin with the text.
    void portQuery(const QString &prefix);

    /// The user has changed the input.
    Q_INVOKABLE void edit(const QString &inputText);
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE void setFocused(bool focused);
    /// Also drops the searches under way, whose results would show the list again.
    Q_INVOKABLE void hideList();

    /// The member of a row that is its label.
    QString PortItem::*labelField = &PortItem::label;
    /// After a pick the input is emptied, ready for the next port.
    bool isMap = false;
    /// When false, the next change of the input runs no search. Writing `text` is such a change.
    bool needPopup = true;
    std::optional<PortItem> selectedItem;
    int selectedIndex = -1;

signals:
    /// A pick is under way; the input gives up the focus.
    void picking();
    /// A port was picked: `selectedItem`.
    void CLOSE_PORT_DROPDOWN();
    /// The input was tapped or took the focus.
    void entered();
    void inputTextChanged();
    void promptChanged();
    void labelsChanged();
    void isListShownChanged();
    void isInputWithdrawnChanged();

private:
    void restartInput();
    void setInputText(const QString &text);
    void setListShown(bool shown);

    QString m_text;
    QString m_inputText;
    QString m_prompt;
    QList<PortItem> m_dataProvider;
    bool m_isListShown = false;
    bool m_isInputWithdrawn = false;
    /// Counts the times that the searches under way were dropped.
    int m_round = 0;
};

} // namespace brellix
