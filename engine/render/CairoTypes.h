#pragma once

// Cairo's handle types, for headers that pass them on without drawing: only the files that draw
// include cairo itself.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
