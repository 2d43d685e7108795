#pragma once

#include "engine/core/ref.h"
#include "engine/render/picture.h"

#include <string>

namespace engine {
class Image;
}

namespace WqKit::Utils {

// Sizes of pictures, and edits of their pixels. Draw an edited bitmap by way of engine::Texture::Create.
class ImageUtil {
public:
    static void SetSizeAsSpriteNativeSize(const engine::Ref<engine::Image>& image);
    static void SetImageWithSpriteNativeSize(const engine::Ref<engine::Image>& image,
                                             engine::Shared<engine::Picture> sprite);

    // From the header of a PNG, JPEG or GIF file. False, with 0 by 0, for anything else.
    static bool GetImageSize(const std::string& path, int& width, int& height);

    // Averages over the area that each new pixel covers. Empty when a side rounds to 0.
    static engine::Bitmap ScaleTexture2D(const engine::Bitmap& source, float wScale, float hScale);
    // Cuts off the transparent border; with `symmetric`, no more from one side than from its opposite. Empty when
    // nothing is visible.
    static engine::Bitmap TrimTexture2D(const engine::Bitmap& source, bool symmetric);
};

} // namespace WqKit::Utils
