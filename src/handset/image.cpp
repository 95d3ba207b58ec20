/*
 * Shares one heap-allocated picture between handles through a plain int counter. The factories
 * build a PNGImage or MutableImage and pass it to the private constructor, which takes ownership
 * with a count of 1; copies raise the count, and reset() lowers it and deletes picture and counter
 * at 0. impl_ and refs_ are either both set or both null. The counter is not atomic, so handles to
 * one picture must not be copied or dropped on several threads at once.
 */
#include "handset/image.h"

#include <new>

#include "handset/mutable_image.h"
#include "handset/png_image.h"

namespace vantor {

Image::Image(ImageImpl* impl) : impl_(impl) {
  if (impl_ == nullptr) return;
  refs_ = new (std::nothrow) int(1);
  // Without a counter the picture could not be shared, so it is deleted and the handle becomes
  // empty.
  if (refs_ == nullptr) {
    delete impl_;
    impl_ = nullptr;
  }
}

Image::Image(const Image& other) : impl_(other.impl_), refs_(other.refs_) {
  if (refs_ != nullptr) ++*refs_;
}

Image& Image::operator=(const Image& other) {
  // Equal counters mean the same picture or two empty handles. Leaving here also keeps
  // self-assignment from deleting the picture it is about to copy.
  if (refs_ == other.refs_) return *this;
  reset();
  impl_ = other.impl_;
  refs_ = other.refs_;
  if (refs_ != nullptr) ++*refs_;
  return *this;
}

void Image::reset() {
  if (refs_ != nullptr && --*refs_ == 0) {
    delete impl_;
    delete refs_;
  }
  impl_ = nullptr;
  refs_ = nullptr;
}

Image Image::createImage(std::uint16_t id) {
  auto* png = new (std::nothrow) PNGImage();
  // A failed allocation leaves `png` null, which gives an empty handle.
  if (png != nullptr) png->create(id);
  return Image(png);
}

Image Image::createPalettedImage(std::uint16_t id, Palette& palette) {
  auto* png = new (std::nothrow) PNGImage();
  if (png != nullptr) png->create(id, palette);
  return Image(png);
}

Image Image::createImage(const std::uint8_t* bytes, int size) {
  auto* png = new (std::nothrow) PNGImage();
  if (png != nullptr) png->create(bytes, size);
  return Image(png);
}

Image Image::createPalettedImage(const std::uint8_t* bytes, int size, Palette& palette) {
  auto* png = new (std::nothrow) PNGImage();
  if (png != nullptr) png->create(bytes, size, palette);
  return Image(png);
}

Image Image::createImage(int w, int h, int rgb) {
  return Image(new (std::nothrow) MutableImage(w, h, rgb));
}

void Image::setPalette(Palette& palette) {
  if (impl_ != nullptr && !impl_->isMutable()) impl_->setPalette(palette);
}

Palette Image::getPalette() const {
  if (impl_ == nullptr || impl_->isMutable()) return Palette();
  return impl_->getPalette();
}

}  // namespace vantor
