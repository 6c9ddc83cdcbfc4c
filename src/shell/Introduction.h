#pragma once

#include "views/PictureBox.h"

namespace brellix {

/// The pages that explain the application. They show at every start until the user has closed them
/// or opened the help page.
class Introduction : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The introduction belongs to the start-up.")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    /// The page shown, from 1. The last one has two buttons in place of a picture.
    Q_PROPERTY(int introduceIdx READ introduceIdx NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(brellix::PictureBox *introImg READ introImg CONSTANT)

public:
    using QObject::QObject;

    bool isShown() const { return m_shown; }
    int introduceIdx() const { return m_introduceIdx; }
    static int pageCount() { return 5; }
    PictureBox *introImg() { return &m_introImg; }

    void showOnFirstRun();

    /// A swipe towards the left, with an offset below 0, goes forward.
    Q_INVOKABLE void onClickIntroduce(int offset);
    Q_INVOKABLE void onCloseDemoGroup();
    /// Opens the help page in the system browser.
    Q_INVOKABLE static void showDemo();

signals:
    void changed();

private:
    void showPage(int page);

    PictureBox m_introImg{this};
    bool m_shown = false;
    int m_introduceIdx = 1;
};

} // namespace brellix
