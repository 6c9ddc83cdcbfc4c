#pragma once

#include <QString>

namespace brellix {

/// What an installation may configure. Each field is also the key of the INI file and, behind
/// "ORVO_", the name of an environment variable, which wins over the file.
struct Settings
{
    /// The message broker of the business services.
    QString ENDPOINT = "http://127.0.0.1:8642/messagebroker/amf";

    // Unless they are set, these three lie on the host of ENDPOINT.
    /// The gateway of adverts and alerts.
    QString AMFPHP_ENDPOINT;
    /// The root of the web pages and user photos; it ends in "/".
    QString RESOURCE_HOST;
    QString DEMO_PAGE_URL;

    QString DEMO_USER_ID = "guest@orvo.invalid";

    /// What stands before a record's name in its class alias on the wire.
    QString ALIAS_PREFIX = "com.brellix.dto.business.";

    // The adapter class that each business service is addressed by.
    QString GL_SOURCE = "com.brellix.adapter.GlobalService";
    QString AT_SOURCE = "com.brellix.adapter.ATService";
    QString OP_SOURCE = "com.brellix.adapter.OPService";
    QString SP_SOURCE = "com.brellix.adapter.SPService";
    QString SM_SOURCE = "com.brellix.adapter.SMService";
    QString PA_SOURCE = "com.brellix.adapter.PAService";
    QString SI_SOURCE = "com.brellix.adapter.SIService";

    // The online basemaps, which are off until they are set up.
    QString BASEMAP_SERVICE_ROOT;
    QString BING_METADATA_URL = "https://dev.virtualearth.net/REST/v1/Imagery/Metadata";
    QString BING_KEY;
    QString BING_STYLE = "Road";

    /// The defaults, overridden by the file (which need not exist), then by the environment.
    static Settings load(const QString &iniFile);
    /// The defaults for a service at the given ENDPOINT.
    static Settings forEndpoint(const QString &endpoint);
};

} // namespace brellix
