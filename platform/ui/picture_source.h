#pragma once
// Pictures a program draws itself, for image controls that show them by name:
// the control asks the source for a picture's natural size and has it drawn
// into the control, at whatever size the control shows it. A print preview
// gives its page images this way, drawn as vectors at every zoom.
#include <QRect>
#include <QSize>

#include <string>
#include <vector>

class QPainter;

namespace rl::ui {

class PictureView;

class PictureSource {
public:
  PictureSource() = default;
  PictureSource(const PictureSource &) = delete;
  PictureSource &operator=(const PictureSource &) = delete;
  virtual ~PictureSource(); // controls still drawing from it show nothing from then on

  // Pixels at the screen's resolution; an invalid size when there is no such picture.
  virtual QSize naturalSize(const std::string &name) const = 0;
  // Fills target (pixels of the control) with the picture; the painter is
  // clipped to the part of the control being repainted.
  virtual void draw(QPainter &painter, const std::string &name, const QRect &target) const = 0;

protected:
  // The picture looks different now (it was drawn at last, say): every
  // control showing it repaints.
  void changed(const std::string &name) const;

private:
  friend class PictureView;
  mutable std::vector<PictureView *> views_;
};

} // namespace rl::ui
