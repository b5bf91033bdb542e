#pragma once
// The one picker of a file to attach (documents, articles, contacts, customers): the same
// filters everywhere, an empty text when the user gives up.

#include <QString>

class QWidget;

QString eligeArchivoAdjunto(QWidget* padre, const QString& titulo = QString());
