#pragma once

#include "accounts/AccountId.h"
#include "dto/business/AccountRecords.h"
#include "storage/Database.h"

namespace brellix::server {

/// Keeps what users write to the operator of the service, who reads it in the database.
class Feedback
{
public:
    explicit Feedback(Database &database) : m_database(database) {}

    Answer store(const InParamSMUserSuggestAdd &request, AccountId caller);

private:
    Database &m_database;
};

} // namespace brellix::server
