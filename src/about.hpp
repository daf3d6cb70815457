#pragma once

// Macros, because the text tables join these into longer string literals.
#define DREVLIN_NAME "Drevlin"
#define DREVLIN_VERSION "1.0.0"
#define DREVLIN_CONTACT_ADDRESS "support@drevlin.example"
#define DREVLIN_CONTACT "Drevlin maintainers <" DREVLIN_CONTACT_ADDRESS ">"
#define DREVLIN_COPYRIGHT "© 2026 " DREVLIN_CONTACT
