// foreign_editor TITLE REPORT: a rich-text editor window of another program,
// the target of the end-to-end transfer tests. After every change it writes
// its plain text to REPORT and the font of the first character (family,
// point size, 1 for bold) as one tab-separated line to REPORT.font, each
// file replaced whole.
#include <QApplication>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextEdit>

#include <cstdio>

namespace {

void replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
        f.commit();
    }
}

QByteArray firstCharacterFont(const QTextEdit& edit) {
    QTextCursor c(edit.document());
    c.setPosition(edit.document()->isEmpty() ? 0 : 1);
    const QTextCharFormat f = c.charFormat();
    const QStringList families = f.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? QString() : families.first();
    return family.toUtf8() + '\t' + QByteArray::number(f.fontPointSize()) + '\t' +
           (f.fontWeight() >= QFont::Bold ? "1" : "0") + '\n';
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: foreign_editor TITLE REPORT\n");
        return 2;
    }
    const QString report = QString::fromLocal8Bit(argv[2]);
    QTextEdit edit;
    edit.setWindowTitle(QString::fromUtf8(argv[1]));
    edit.setAcceptRichText(true);
    QObject::connect(&edit, &QTextEdit::textChanged, [&] {
        replaceFile(report, edit.toPlainText().toUtf8());
        replaceFile(report + QStringLiteral(".font"), firstCharacterFont(edit));
    });
    edit.resize(400, 200);
    edit.show();
    return app.exec();
}
