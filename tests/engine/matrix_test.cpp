#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

using namespace tisa::engine;

TEST(Matrix, FlatObjectInvertsItsScreenPlane) {
  // Pictures are scaled (s, s, 0): points and re-parenting under them must still work.
  Matrix m = Matrix::TRS({30, -20, 5}, {0, 0, 90}, {2, 4, 0});
  Matrix inv = m.Inverse();
  Vector3 local{3, -1.5f, 0};
  Vector3 back = inv.MultiplyPoint(m.MultiplyPoint(local));
  EXPECT_NEAR(back.x, local.x, 1e-4);
  EXPECT_NEAR(back.y, local.y, 1e-4);
  Matrix full = Matrix::TRS({1, 2, 3}, {0, 0, 30}, {0.01f, 0.01f, 0.01f}).Inverse();
  Vector3 p = full.MultiplyPoint(Matrix::TRS({1, 2, 3}, {0, 0, 30}, {0.01f, 0.01f, 0.01f}).MultiplyPoint({50, 60, 7}));
  EXPECT_NEAR(p.x, 50, 1e-2);
  EXPECT_NEAR(p.z, 7, 1e-2) << "small uniform scales are not singular";

  World world;
  GameObject* flat = world.CreateObject("flat");
  flat->transform()->SetLocalScale({2, 2, 0});
  flat->transform()->SetLocalPosition({10, 0, 0});
  GameObject* child = world.CreateObject("child");
  child->transform()->SetPosition({14, 6, 0});
  child->transform()->SetParent(flat->transform());
  EXPECT_NEAR(child->transform()->localPosition().x, 2, 1e-4);
  EXPECT_NEAR(child->transform()->position().y, 6, 1e-4);
}

#include "engine/render/camera.h"

TEST(CameraRect, ThePictureKeepsItsShapeInsideTheRect) {
  World world;
  GameObject* o = world.CreateObject("Main Camera");
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 5.4f;  // 100 design pixels a unit
  cam->rect = {0, 0.125f, 1, 0.75f};
  Vector2 centre = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 960, 1e-3);
  EXPECT_NEAR(centre.y, 540, 1e-3);
  Vector2 up = cam->WorldToScreenPoint({1, 1, 0});
  EXPECT_NEAR(up.x - 960, 75, 1e-3) << "both axes shrink alike";
  EXPECT_NEAR(up.y - 540, 75, 1e-3);
  Vector3 back = cam->ScreenToWorldPoint(up);
  EXPECT_NEAR(back.x, 1, 1e-4);
  EXPECT_NEAR(back.y, 1, 1e-4);
}
