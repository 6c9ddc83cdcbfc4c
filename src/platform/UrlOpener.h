#pragma once

class QUrl;

namespace brellix {

/// Hands a URL to the system's browser or mail client.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    /// False where the system has nothing to open it with.
    [[nodiscard]] virtual bool open(const QUrl &url) = 0;
};

class SystemUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};

} // namespace brellix
