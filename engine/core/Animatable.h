#pragma once

namespace engine {

enum class Property { X, Y, Alpha, XScale, YScale, Rotation, Width, Height };

// What an animation can drive: display objects and native fields.
class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual double property(Property p) const = 0;
  virtual void setProperty(Property p, double value) = 0;
  // False once the target has been removed; its animations then end silently.
  virtual bool isAlive() const = 0;
};

}  // namespace engine
