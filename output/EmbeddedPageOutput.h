// Hands the embedded page objects of the document layer the page generator's
// writer for the objects of a shown page. The application calls it once at
// start-up (tests that generate embedded pages call it too).
#pragma once

void RegisterEmbeddedPageOutput();
