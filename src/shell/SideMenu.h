#pragma once

#include "views/PictureBox.h"

#include <QVariantList>

namespace brellix {

/// The state of the side menu: whether it is open, its items, and the user in its header.
class SideMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The side menu belongs to the navigator.")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    /// Each has a `name`, a `label`, an `icon` and the `screen` that it leads to.
    Q_PROPERTY(QVariantList menuArr READ menuArr NOTIFY itemsChanged)
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY userChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userChanged)
    Q_PROPERTY(brellix::PictureBox *photoBox READ photoBox CONSTANT)

public:
    explicit SideMenu(QObject *parent);

    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    QVariantList menuArr() const;
    bool isSignedIn() const;
    QString userName() const;
    PictureBox *photoBox() { return &m_photoBox; }

    /// Brings the header up to date with the session. A logout leaves the photo.
    void showUser();

signals:
    void openChanged();
    void itemsChanged();
    void userChanged();

private:
    PictureBox m_photoBox{this};
    bool m_open = false;
};

} // namespace brellix
