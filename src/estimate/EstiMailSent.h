#pragma once

#include "estimate/EstimateResultObject.h"

#include <QUrl>

/// The summary of a result that is handed to the mail client, labelled in the current language.
namespace brellix::EstiMailSent {

QString buildBody(const EstimateResultObject &result);

/// A "mailto:" URL (RFC 6068) with that body, no recipient and an empty subject.
QUrl buildUrl(const EstimateResultObject &result);

} // namespace brellix::EstiMailSent
