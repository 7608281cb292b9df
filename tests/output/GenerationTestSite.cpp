#include "tests/output/GenerationTestSite.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTestBox, CTessaraObject);
