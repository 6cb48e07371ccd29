#pragma once

#include "standins/web/http/Reply.h"
#include "standins/web/http/Request.h"

namespace brisvale::standins {

class PartnerAccounts;

/// The stand-in for the partner's web site: a registration form that makes real accounts, and the imprint, privacy and
/// terms pages. Any other path throws a `Refusal`.
Reply answerPartnerSite(const Request& request, PartnerAccounts& accounts);

} // namespace brisvale::standins
