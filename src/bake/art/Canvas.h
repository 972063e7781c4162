/*
 * Wraps the pixels of a Picture in a cairo surface and context without copying them, so that
 * drawing changes the picture itself. The picture must outlive the canvas, and its pixel buffer
 * must stay where it is meanwhile.
 */
#pragma once

#include "bake/art/Picture.h"

#include <cairo.h>

namespace bake {

// Lets cairo draw on a picture, or draw it elsewhere.
class Canvas {
public:
    explicit Canvas(Picture& picture)
        : surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                                      CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                                      picture.width * 4)),
          context(cairo_create(surface))
    {
    }

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    ~Canvas()
    {
        cairo_destroy(context);
        // Another context may still hold the surface as its source, as in Draw of the contact
        // sheet; finishing it ends the use of the pixels at once.
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }

    cairo_surface_t* const surface;
    cairo_t* const context;
};

} // namespace bake
