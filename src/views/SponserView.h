/*
 * Gives QML two picture boxes, the position in the advert list and a flag for the help. The list
 * is filled by one request at construction, and `pageChanged` announces both the position and the
 * count.
 */
#pragma once

#include "views/AdInfo.h"
#include "views/PictureBox.h"
#include "views/View.h"

namespace brellix {

/// Pages through the adverts that this user has been shown in the last 30 days.
class SponserView : public brellix::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator creates the screens.")
    Q_PROPERTY(brellix::PictureBox *adBox READ adBox CONSTANT)
    /// Keeps the previous picture while the next one loads.
    Q_PROPERTY(brellix::PictureBox *backAdBox READ backAdBox CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY pageChanged)
    Q_PROPERTY(int currIdx READ currIdx NOTIFY pageChanged)
    Q_PROPERTY(bool helpShown READ isHelpShown NOTIFY helpShownChanged)

public:
    explicit SponserView(QObject *parent = nullptr);

    PictureBox *adBox() { return &m_adBox; }
    PictureBox *backAdBox() { return &m_backAdBox; }
    int count() const { return int(m_adArr.size()); }
    int currIdx() const { return m_currIdx; }
    bool isHelpShown() const { return m_helpShown; }

    Q_INVOKABLE void onSwipe(int offset);
    Q_INVOKABLE void showAdDetail() const;

signals:
    void pageChanged();
    void helpShownChanged();

private:
    void loadAdList();
    void takeAdList(const QVariant &reply);
    // Does nothing for an index outside the list.
    void showPage(int index);
    void setHelpShown(bool shown);

    // As members, both boxes are destroyed before the QObject base, and so leave its list of
    // children before it deletes what remains there.
    PictureBox m_adBox{this};
    PictureBox m_backAdBox{this};
    QList<AdInfo> m_adArr;
    // Also 0 while the list is empty, so it is a valid index only when `count` is above 0.
    int m_currIdx = 0;
    bool m_helpShown = false;
};

} // namespace brellix
