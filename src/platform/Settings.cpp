/*
 * Builds the settings in layers: defaults, then the INI file, then the environment. One table of
 * names and member pointers drives both lookups. The addresses that depend on ENDPOINT are derived
 * last, because they need its final value and must fill only what the earlier layers left empty.
 */
#include "platform/Settings.h"

#include <QSettings>
#include <QUrl>

namespace brellix {
namespace {

// A new field of Settings needs a row here, or neither the file nor the environment can reach it.
constexpr std::pair<const char *, QString Settings::*> fields[] = {
    {"ENDPOINT", &Settings::ENDPOINT},
    {"AMFPHP_ENDPOINT", &Settings::AMFPHP_ENDPOINT},
    {"RESOURCE_HOST", &Settings::RESOURCE_HOST},
    {"DEMO_PAGE_URL", &Settings::DEMO_PAGE_URL},
    {"DEMO_USER_ID", &Settings::DEMO_USER_ID},
    {"ALIAS_PREFIX", &Settings::ALIAS_PREFIX},
    {"GL_SOURCE", &Settings::GL_SOURCE},
    {"AT_SOURCE", &Settings::AT_SOURCE},
    {"OP_SOURCE", &Settings::OP_SOURCE},
    {"SP_SOURCE", &Settings::SP_SOURCE},
    {"SM_SOURCE", &Settings::SM_SOURCE},
    {"PA_SOURCE", &Settings::PA_SOURCE},
    {"SI_SOURCE", &Settings::SI_SOURCE},
    {"BASEMAP_SERVICE_ROOT", &Settings::BASEMAP_SERVICE_ROOT},
    {"BING_METADATA_URL", &Settings::BING_METADATA_URL},
    {"BING_KEY", &Settings::BING_KEY},
    {"BING_STYLE", &Settings::BING_STYLE},
};

void deriveFromEndpoint(Settings &settings)
{
    const auto fill = [&](QString &setting, const char *path) {
        // Resolving drops the last segment of ENDPOINT's path before ".." climbs: from
        // /messagebroker/amf, "../" gives / and "../pages/help.html" gives /pages/help.html.
        if (setting.isEmpty())
            setting = QUrl(settings.ENDPOINT).resolved(QUrl(path)).toString();
    };
    fill(settings.AMFPHP_ENDPOINT, "../amfphp/Amfphp/");
    fill(settings.RESOURCE_HOST, "../");
    fill(settings.DEMO_PAGE_URL, "../pages/help.html");
    // A configured host may lack the slash, and relative paths are appended to it.
    if (!settings.RESOURCE_HOST.endsWith('/'))
        settings.RESOURCE_HOST += '/';
}

} // namespace

Settings Settings::load(const QString &iniFile)
{
    const QSettings file(iniFile, QSettings::IniFormat);
    Settings settings;
    for (const auto &[name, field] : fields) {
        // An INI value with a comma in it is read as a list.
        if (file.contains(name))
            settings.*field = file.value(name).toStringList().join(',');
        // BING_STYLE, for instance, is looked up as ORVO_BING_STYLE. An empty variable counts as
        // unset, so it cannot blank a value from the file.
        const QString variable = qEnvironmentVariable((QByteArray("ORVO_") + name).constData());
        if (!variable.isEmpty())
            settings.*field = variable;
    }
    deriveFromEndpoint(settings);
    return settings;
}

Settings Settings::forEndpoint(const QString &endpoint)
{
    Settings settings{.ENDPOINT = endpoint};
    deriveFromEndpoint(settings);
    return settings;
}

} // namespace brellix
