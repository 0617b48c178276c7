#include <gtest/gtest.h>

#include "framework_xe/U_PreviewXE.h"

TEST(PreviewXE, IsThePreviewWindowUnderItsOwnClassName) {
    auto* previa = new U_PreviewXE::TCF_PreviewXE;
    EXPECT_EQ(previa->ClassName(), "TCF_PreviewXE");
    EXPECT_EQ(previa->objectName(), "CF_PreviewXE");
    EXPECT_EQ(previa->FindComponent("NumEdit1"), previa->NumEdit1);
    previa->Free();
}
