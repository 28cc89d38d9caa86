#pragma once
// A looping clip, like an animation control: frames taken from a strip
// image, played at a fixed rate from the moment the clip is opened. The
// transparent parts of the frames show the window behind them.
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace quarvel::ui {

struct ClipFormat {
    const char* path; // a strip of `frames` frames side by side
    int frames;
    int width;
    int height;
    int framesPerSecond;
};

inline constexpr ClipFormat kWorkingClip{":/quarvel/working.png", 17, 260, 40, 10}; // ids::kWorkingClip
inline constexpr ClipFormat kSortingClip{":/quarvel/sorting.png", 29, 80, 48, 6};   // ids::kSortingClip

class CAnimationLabel : public QWidget {
    Q_OBJECT
public:
    CAnimationLabel(const ClipFormat& format, QWidget* parent);

    // Loads the strip and starts playing; false when the strip is missing.
    bool open();
    int frame() const { return m_frame; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void advance();

    ClipFormat m_format;
    QPixmap m_strip;
    QTimer m_timer;
    int m_frame = 0;
};

} // namespace quarvel::ui
