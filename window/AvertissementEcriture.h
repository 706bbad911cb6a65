#pragma once
// The one way a save dialog tells a failure.
#include <QString>

class QWidget;

namespace kestrune {

// The writer's message in a warning box, as plain text (a file's name is never read as markup).
// Nothing when `message` is empty (the file was written).
void avertirEchecEcriture(QWidget* parent, const QString& titre, const QString& message);

}  // namespace kestrune
