#pragma once

#include "amf/Amf3Reader.h"

namespace brellix::amf {

/// Reads the value of one header or message: AMF0, which may switch to AMF3 for any part of it.
class Amf0Reader
{
public:
    explicit Amf0Reader(Input &input) : m_input(input), m_amf3(input) {}

    /// Throws Malformed.
    QVariant read();

private:
    QVariant readArray();
    QVariant readObject(const QString &alias);

    Input &m_input;
    Amf3Reader m_amf3;
};

} // namespace brellix::amf
