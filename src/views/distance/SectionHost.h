#pragma once

#include "views/Section.h"

namespace brellix {

/// The sections of the distance screen. Each is created when it is first shown, and kept. The
/// one shown follows the language, the vessel and every new schedule. Drawn by SectionStack.
class SectionHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen owns it.")
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(QVariantList created READ created NOTIFY createdChanged)
    Q_PROPERTY(brellix::Section *shown READ shown NOTIFY shownChanged)

public:
    explicit SectionHost(QObject *parent = nullptr);

    /// How many there are once all have been shown.
    static int count();
    /// In the order of their tabs, with a gap for each that has not been shown yet.
    QVariantList created() const;

    /// None while the map shows.
    Section *shown() const { return m_shown; }
    /// A tab that has no section shows none.
    void show(Tab tab);

    void updateShown();
    void aboutToLeave();

signals:
    void createdChanged();
    void shownChanged();

private:
    QMap<Tab, Section *> m_sections;
    Section *m_shown = nullptr;
};

} // namespace brellix
