#pragma once

class QUrl;

namespace brellix {

/// Hands a URL to the system's browser or mail client.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl &url) = 0;
};

class SystemUrlOpener final : public UrlOpener
{
public:
    void open(const QUrl &url) override;
};

} // namespace brellix
