#pragma once

#include "accounts/Sessions.h"
#include "gateway/HttpLimits.h"

#include <QStringList>

#include <boost/asio/ip/address.hpp>

#include <optional>

namespace brellix::server {

/// What the command line says.
struct Options
{
    QString host;
    int port = 0;
    QString dataDir;
    Sessions::Limits sessionLimits;
    HttpLimits httpLimits;
    /// The HTTPS proxy in front, whose connections carry the clients' addresses in a header.
    std::optional<boost::asio::ip::address> proxy;

    /// Ends the program when it is asked for help or given a flag that makes no sense.
    static Options parse(const QStringList &arguments);
};

} // namespace brellix::server
