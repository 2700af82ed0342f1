// windows-check OUT.png: a window whose QOpenGLWidget clears to a dark blue and draws one yellow
// fixed-function triangle, saves what it drew (grabFramebuffer) to OUT.png and quits; status 0 only
// once the file is written. It proves that the Qt built for Windows draws through opengl32 the way
// the viewer does. The corners and the triangle's middle are what scripts/windows-qt reads back.
#include <QApplication>
#include <QImage>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QTimer>
#include <QtGui/qopengl.h>

#include <cstdio>

namespace {

constexpr int kSide = 200;
constexpr int kGiveUpMs = 60000; // a frame never shown must not hang the script

class TCheckView final : public QOpenGLWidget {
  protected:
    void initializeGL() override {
        std::printf("GL_VENDOR: %s\nGL_RENDERER: %s\nGL_VERSION: %s\n", glString(GL_VENDOR),
                    glString(GL_RENDERER), glString(GL_VERSION));
        std::fflush(stdout);
    }

    void paintGL() override {
        glClearColor(0.0f, 0.2f, 0.6f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3f(1.0f, 0.8f, 0.0f);
        glBegin(GL_TRIANGLES);
        glVertex2f(-0.6f, -0.6f);
        glVertex2f(0.6f, -0.6f);
        glVertex2f(0.0f, 0.6f);
        glEnd();
    }

  private:
    static const char* glString(GLenum name) {
        const GLubyte* text = glGetString(name);
        return text ? reinterpret_cast<const char*>(text) : "?";
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // the viewer's surface: double buffered RGB with depth, compatibility profile
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "uso: windows-check SAIDA.png\n");
        return 2;
    }
    const QString outPath = args.at(1);

    TCheckView view;
    view.setWindowTitle(QStringLiteral("Verificação OpenGL"));
    view.resize(kSide, kSide);

    // after the first frame reached the window: the context works on screen, not only off it
    QObject::connect(&view, &QOpenGLWidget::frameSwapped, &app, [&] {
        QObject::disconnect(&view, &QOpenGLWidget::frameSwapped, nullptr, nullptr);
        const QImage picture = view.grabFramebuffer();
        if (picture.isNull() || !picture.save(outPath, "PNG")) {
            std::fprintf(stderr, "windows-check: não foi possível gravar %s\n", qPrintable(outPath));
            QApplication::exit(1);
            return;
        }
        QApplication::exit(0);
    });
    QTimer::singleShot(kGiveUpMs, &app, [] {
        std::fprintf(stderr, "windows-check: nenhum quadro desenhado\n");
        QApplication::exit(1);
    });

    view.show();
    return QApplication::exec();
}
