// The fuzz programs embed no locales document: the locales target reads its input.
#include "tarvo/puzzle/model/LocalesDocument.h"

std::string_view tarvo::puzzle::LocalesDocument::text() { return "{}"; }
