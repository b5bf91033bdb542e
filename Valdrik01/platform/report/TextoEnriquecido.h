#pragma once
// Rich text of the memo fields (articles' descriptions, remarks) printed as plain text:
// an RTF text loses its formatting and keeps its characters and paragraph breaks; any
// other text is returned as it is.

#include <QString>

bool esRtf(const QString& texto);
QString textoPlanoDeRtf(const QString& texto);
