#include "screens/EligeArchivo.h"

#include <QFileDialog>

QString eligeArchivoAdjunto(QWidget* padre, const QString& titulo)
{
    QFileDialog d(padre, titulo);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilters({QStringLiteral("Todos los archivos (*)"),
                      QStringLiteral("Archivos Office (*.doc *.docx *.xls *.xlsx *.ppt *.pptx *.pps *.ppsx)"),
                      QStringLiteral("Archivos PDF (*.pdf)"),
                      QStringLiteral("Imágenes (*.jpg *.jpeg *.jpe *.gif *.png *.bmp)")});
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
}
