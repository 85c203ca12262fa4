#pragma once

#include <QProcessEnvironment>

/// Measures the app, and prints one "name value" a line. `desktop` is the environment for the program's own window.
/// Throws when the app does not do what is to be timed.
void PrintReport(const QProcessEnvironment& desktop);
/// Only the served backend's figures, which take a minute rather than several.
void PrintBackendReport();
/// Only how long a step of the kitchen takes, for a new customer and for one of many years.
void PrintKitchenReport();
