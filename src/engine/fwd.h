// The engine's names for headers that only hold pointers to them.
#pragma once

#include <memory>

namespace engine {

// A strong reference. Whoever only watches a node holds a base::Weak instead.
template <class T>
using Ref = std::shared_ptr<T>;

class Action;
class Bar;
class Button;
class Canvas;
class CheckBox;
class ColorRect;
class Digits;
class EditBox;
class Image;
class KeyframePlayer;
class Layer;
class ListView;
class Node;
class PageView;
class Panel;
class RichText;
class Scene;
class ScrollView;
class Slider;
class Sprite;
class Sweep;
class Text;
class Texture;
class Widget;
struct SpriteFrame;
struct Touch;

enum class TouchEvent { Began, Moved, Ended, Cancelled };

}  // namespace engine
