/*
 * Keeps at most one translator installed and looks texts up in it by key.
 */
#include "platform/Texts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace brellix::Texts {

void setLocale(const QString &locale)
{
    static QPointer<QTranslator> installed;
    // Destroying a translator also removes it from the application, so the former locale cannot
    // answer for missing keys.
    delete installed;
    installed = new QTranslator(QCoreApplication::instance());
    if (installed->load(":/texts/home_" + locale + ".qm"))
        QCoreApplication::installTranslator(installed);
}

QString get(const QString &key)
{
    return qtTrId(key.toUtf8().constData());
}

} // namespace brellix::Texts
