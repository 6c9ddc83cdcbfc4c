#pragma once

#include <QStringList>
#include <QVariant>

/// Values put into words for a label.
namespace brellix::StringUtils {

/// The region, or the port when there is none.
QString getRegionPortLabel(const QString &port, const QString &region);

/// Joins two texts, leaving out an empty one and a repeated one. The three that follow do the same
/// for numbers, of which 0 counts as empty.
QString getCombineStrLabel(const QString &first, const QString &second,
                           const QString &separator = " / ");
QString getCombineNumLabel(double first, double second, const QString &separator = " / ");
QString getFormattedNumLabel(double first, double second, const QString &separator = " - ",
                             int precision = 0);
QString getFormattedStrLabel(const QString &first, const QString &second,
                             const QString &separator = " - ", int precision = 0);

/// The `label` of each entry whose `data` is among the comma-separated ids, joined by commas.
QString getSelectedLabel(const auto &entries, const QString &ids)
{
    const QStringList selected = ids.split(',');
    QStringList labels;
    for (const auto &entry : entries) {
        if (selected.contains(entry.data))
            labels.append(entry.label);
    }
    return labels.join(',');
}

/// "" for an absent value.
QString objToString(const QVariant &value);

/// Whole KB, MB or GB, each a thousand of the one before.
QString formatFileSize(double bytes);

/// Ten characters become "1(212)555-0100"; any other text stays.
QString formatPhoneNumber(const QString &text);

} // namespace brellix::StringUtils
