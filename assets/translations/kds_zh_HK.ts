<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the kitchen display by key. Arguments are %1, %2, … in the order the caller passes them. -->
<TS version="2.1" language="zh_HK">
<context>
    <name>kds</name>
    <message id="kds_add">
        <source>kds_add</source>
        <translation>加</translation>
    </message>
    <message id="kds_all">
        <source>kds_all</source>
        <translation>全部</translation>
    </message>
    <message id="kds_allergen_a11y">
        <source>kds_allergen_a11y</source>
        <translation>過敏與忌口：%1</translation>
    </message>
    <message id="kds_allergen_highlight_desc_title">
        <source>kds_allergen_highlight_desc_title</source>
        <translation>口味、做法、加料和備註中含關鍵詞的內容標紅</translation>
    </message>
    <message id="kds_allergen_highlight_title">
        <source>kds_allergen_highlight_title</source>
        <translation>突出過敏與忌口</translation>
    </message>
    <message id="kds_allergen_words_hint">
        <source>kds_allergen_words_hint</source>
        <translation>多個關鍵詞用逗號分隔</translation>
    </message>
    <message id="kds_allergen_words_none">
        <source>kds_allergen_words_none</source>
        <translation>無</translation>
    </message>
    <message id="kds_allergen_words_title">
        <source>kds_allergen_words_title</source>
        <translation>過敏與忌口關鍵詞</translation>
    </message>
    <message id="kds_app_name_title">
        <source>kds_app_name_title</source>
        <translation>廚房顯示系統</translation>
    </message>
    <message id="kds_batch_dish_title">
        <source>kds_batch_dish_title</source>
        <translation>分批劃菜</translation>
    </message>
    <message id="kds_batch_sideIngredients_title">
        <source>kds_batch_sideIngredients_title</source>
        <translation>分批配菜</translation>
    </message>
    <message id="kds_card_button_recover_title">
        <source>kds_card_button_recover_title</source>
        <translation>恢復</translation>
    </message>
    <message id="kds_card_detail_attach_title">
        <source>kds_card_detail_attach_title</source>
        <translation>加料</translation>
    </message>
    <message id="kds_card_detail_cooking_finish_title">
        <source>kds_card_detail_cooking_finish_title</source>
        <translation>製作完成</translation>
    </message>
    <message id="kds_card_detail_cooking_recover_title">
        <source>kds_card_detail_cooking_recover_title</source>
        <translation>恢復到待製作</translation>
    </message>
    <message id="kds_card_detail_delivery_recover_title">
        <source>kds_card_detail_delivery_recover_title</source>
        <translation>恢復到待傳菜</translation>
    </message>
    <message id="kds_card_detail_delivery_title">
        <source>kds_card_detail_delivery_title</source>
        <translation>傳菜完成</translation>
    </message>
    <message id="kds_card_detail_method_title">
        <source>kds_card_detail_method_title</source>
        <translation>做法</translation>
    </message>
    <message id="kds_card_detail_package_title">
        <source>kds_card_detail_package_title</source>
        <translation>打包盒</translation>
    </message>
    <message id="kds_card_detail_property_title">
        <source>kds_card_detail_property_title</source>
        <translation>規格</translation>
    </message>
    <message id="kds_card_detail_remark">
        <source>kds_card_detail_remark</source>
        <translation>備註</translation>
    </message>
    <message id="kds_card_detail_sideIngredients_finish_title">
        <source>kds_card_detail_sideIngredients_finish_title</source>
        <translation>配菜完成</translation>
    </message>
    <message id="kds_card_detail_sideIngredients_recover_title">
        <source>kds_card_detail_sideIngredients_recover_title</source>
        <translation>恢復到待配菜</translation>
    </message>
    <message id="kds_card_dish_recover_content">
        <source>kds_card_dish_recover_content</source>
        <translation>確定將【%1】恢復到%2嗎？</translation>
    </message>
    <message id="kds_card_hurry_dish_icon_title">
        <source>kds_card_hurry_dish_icon_title</source>
        <translation>催</translation>
    </message>
    <message id="kds_card_merge_detail_all_cooking_finish_title">
        <source>kds_card_merge_detail_all_cooking_finish_title</source>
        <translation>全部製作完成</translation>
    </message>
    <message id="kds_card_merge_detail_all_delivery_finish_title">
        <source>kds_card_merge_detail_all_delivery_finish_title</source>
        <translation>全部傳菜完成</translation>
    </message>
    <message id="kds_card_merge_detail_all_sideIngredients_finish_title">
        <source>kds_card_merge_detail_all_sideIngredients_finish_title</source>
        <translation>全部配菜完成</translation>
    </message>
    <message id="kds_card_merge_goods_num_title">
        <source>kds_card_merge_goods_num_title</source>
        <translation>共%1份</translation>
    </message>
    <message id="kds_card_pending_call_icon_title">
        <source>kds_card_pending_call_icon_title</source>
        <translation>等叫</translation>
    </message>
    <message id="kds_card_refund_dialog_status_title">
        <source>kds_card_refund_dialog_status_title</source>
        <translation>已退菜</translation>
    </message>
    <message id="kds_card_refund_dialog_title">
        <source>kds_card_refund_dialog_title</source>
        <translation>退菜提醒 %1</translation>
    </message>
    <message id="kds_card_start_call_icon_title">
        <source>kds_card_start_call_icon_title</source>
        <translation>起菜</translation>
    </message>
    <message id="kds_card_timer_dialog_button_cancel_title">
        <source>kds_card_timer_dialog_button_cancel_title</source>
        <translation>撤銷(%1s)</translation>
    </message>
    <message id="kds_card_timer_dialog_button_close_title">
        <source>kds_card_timer_dialog_button_close_title</source>
        <translation>關閉</translation>
    </message>
    <message id="kds_card_timer_dialog_cooking_finish_title">
        <source>kds_card_timer_dialog_cooking_finish_title</source>
        <translation>已製作完成</translation>
    </message>
    <message id="kds_card_timer_dialog_delivery_finish_title">
        <source>kds_card_timer_dialog_delivery_finish_title</source>
        <translation>已傳菜完成</translation>
    </message>
    <message id="kds_card_timer_dialog_sideIngredients_finish_title">
        <source>kds_card_timer_dialog_sideIngredients_finish_title</source>
        <translation>已配菜完成</translation>
    </message>
    <message id="kds_change_a11y">
        <source>kds_change_a11y</source>
        <translation>改單：%1</translation>
    </message>
    <message id="kds_change_added_dish">
        <source>kds_change_added_dish</source>
        <translation>加菜</translation>
    </message>
    <message id="kds_change_added_text">
        <source>kds_change_added_text</source>
        <translation>+%1</translation>
    </message>
    <message id="kds_change_detail_title">
        <source>kds_change_detail_title</source>
        <translation>改單前後</translation>
    </message>
    <message id="kds_change_detail_units">
        <source>kds_change_detail_units</source>
        <translation>數量</translation>
    </message>
    <message id="kds_change_hurried">
        <source>kds_change_hurried</source>
        <translation>催菜</translation>
    </message>
    <message id="kds_list_separator">
        <source>kds_list_separator</source>
        <translation>、</translation>
    </message>
    <message id="kds_change_mark">
        <source>kds_change_mark</source>
        <translation>改單</translation>
    </message>
    <message id="kds_change_marks_desc_title">
        <source>kds_change_marks_desc_title</source>
        <translation>已上屏的菜品退菜、加菜、改口味或催菜時，卡片標出變化</translation>
    </message>
    <message id="kds_change_marks_title">
        <source>kds_change_marks_title</source>
        <translation>改單標記</translation>
    </message>
    <message id="kds_change_removed_text">
        <source>kds_change_removed_text</source>
        <translation>-%1</translation>
    </message>
    <message id="kds_change_units">
        <source>kds_change_units</source>
        <translation>%1→%2%3</translation>
    </message>
    <message id="kds_connect_kitchen_desc_title">
        <source>kds_connect_kitchen_desc_title</source>
        <translation>選擇本KDS負責的後廚檔口</translation>
    </message>
    <message id="kds_connect_kitchen_title">
        <source>kds_connect_kitchen_title</source>
        <translation>關聯後廚檔口</translation>
    </message>
    <message id="kds_connecting_main_cashier_cancel_tips">
        <source>kds_connecting_main_cashier_cancel_tips</source>
        <translation>取消連接</translation>
    </message>
    <message id="kds_connecting_main_cashier_tips">
        <source>kds_connecting_main_cashier_tips</source>
        <translation>正在連接主收銀…</translation>
    </message>
    <message id="kds_cooked_cannot_recovery_to_sideIngredients_tips">
        <source>kds_cooked_cannot_recovery_to_sideIngredients_tips</source>
        <translation>菜品已製作，不能恢復到待配菜</translation>
    </message>
    <message id="kds_cooking_done_title">
        <source>kds_cooking_done_title</source>
        <translation>已製作</translation>
    </message>
    <message id="kds_cooking_num_title">
        <source>kds_cooking_num_title</source>
        <translation>製作</translation>
    </message>
    <message id="kds_cooking_title">
        <source>kds_cooking_title</source>
        <translation>製作</translation>
    </message>
    <message id="kds_cooking_wait_title">
        <source>kds_cooking_wait_title</source>
        <translation>待製作</translation>
    </message>
    <message id="kds_data_refresh_tips">
        <source>kds_data_refresh_tips</source>
        <translation>資料刷新中…</translation>
    </message>
    <message id="kds_data_refresh_title">
        <source>kds_data_refresh_title</source>
        <translation>刷新</translation>
    </message>
    <message id="kds_delivery_cannot_recovery_to_cooking_tips">
        <source>kds_delivery_cannot_recovery_to_cooking_tips</source>
        <translation>菜品已傳菜，不能恢復到待製作</translation>
    </message>
    <message id="kds_delivery_cannot_recovery_to_sideIngredients_tips">
        <source>kds_delivery_cannot_recovery_to_sideIngredients_tips</source>
        <translation>菜品已傳菜，不能恢復到待配菜</translation>
    </message>
    <message id="kds_delivery_num_title">
        <source>kds_delivery_num_title</source>
        <translation>傳菜</translation>
    </message>
    <message id="kds_details_title">
        <source>kds_details_title</source>
        <translation>詳情</translation>
    </message>
    <message id="kds_different_order_merge_same_dish">
        <source>kds_different_order_merge_same_dish</source>
        <translation>不同訂單，合併相同菜</translation>
    </message>
    <message id="kds_different_order_merge_same_dish_desc">
        <source>kds_different_order_merge_same_dish_desc</source>
        <translation>不同訂單中的相同菜品合併在一張卡片上顯示</translation>
    </message>
    <message id="kds_digital_input_max_num_tips">
        <source>kds_digital_input_max_num_tips</source>
        <translation>最多只能輸入%1</translation>
    </message>
    <message id="kds_digital_input_min_num_tips">
        <source>kds_digital_input_min_num_tips</source>
        <translation>請輸入大於0的數量</translation>
    </message>
    <message id="kds_dine_in">
        <source>kds_dine_in</source>
        <translation>堂食</translation>
    </message>
    <message id="kds_dish_recover_success_tips">
        <source>kds_dish_recover_success_tips</source>
        <translation>取消劃菜成功</translation>
    </message>
    <message id="kds_food_delivery_title">
        <source>kds_food_delivery_title</source>
        <translation>傳菜</translation>
    </message>
    <message id="kds_food_delivery_wait_title">
        <source>kds_food_delivery_wait_title</source>
        <translation>待傳菜</translation>
    </message>
    <message id="kds_food_done_title">
        <source>kds_food_done_title</source>
        <translation>已完成</translation>
    </message>
    <message id="kds_goods_card_size_big_desc_title">
        <source>kds_goods_card_size_big_desc_title</source>
        <translation>大卡片顯示更多菜品資訊，字體更大</translation>
    </message>
    <message id="kds_goods_card_size_big_title">
        <source>kds_goods_card_size_big_title</source>
        <translation>大卡片</translation>
    </message>
    <message id="kds_goods_card_size_desc_title">
        <source>kds_goods_card_size_desc_title</source>
        <translation>設定菜品卡片的大小</translation>
    </message>
    <message id="kds_goods_card_size_middle_desc_title">
        <source>kds_goods_card_size_middle_desc_title</source>
        <translation>中卡片一屏顯示更多卡片</translation>
    </message>
    <message id="kds_goods_card_size_middle_title">
        <source>kds_goods_card_size_middle_title</source>
        <translation>中卡片</translation>
    </message>
    <message id="kds_goods_card_size_title">
        <source>kds_goods_card_size_title</source>
        <translation>卡片大小</translation>
    </message>
    <message id="kds_goods_show_title">
        <source>kds_goods_show_title</source>
        <translation>菜品顯示</translation>
    </message>
    <message id="kds_hurry_dish_title">
        <source>kds_hurry_dish_title</source>
        <translation>催菜</translation>
    </message>
    <message id="kds_i_know_title">
        <source>kds_i_know_title</source>
        <translation>我知道了</translation>
    </message>
    <message id="kds_input_kds_name_title">
        <source>kds_input_kds_name_title</source>
        <translation>請輸入KDS名稱</translation>
    </message>
    <message id="kds_kds_devide_name_title">
        <source>kds_kds_devide_name_title</source>
        <translation>KDS名稱</translation>
    </message>
    <message id="kds_know">
        <source>kds_know</source>
        <translation>知道了</translation>
    </message>
    <message id="kds_local_size_timeout_title">
        <source>kds_local_size_timeout_title</source>
        <translation>超時設定</translation>
    </message>
    <message id="kds_local_work_mode_title">
        <source>kds_local_work_mode_title</source>
        <translation>本機工作模式</translation>
    </message>
    <message id="kds_log_report_title">
        <source>kds_log_report_title</source>
        <translation>日誌上報</translation>
    </message>
    <message id="kds_log_upload_fail">
        <source>kds_log_upload_fail</source>
        <translation>日誌上傳失敗，請稍後重試</translation>
    </message>
    <message id="kds_log_upload_file_not_found">
        <source>kds_log_upload_file_not_found</source>
        <translation>沒有可上傳的日誌檔案</translation>
    </message>
    <message id="kds_log_upload_success">
        <source>kds_log_upload_success</source>
        <translation>日誌上傳成功</translation>
    </message>
    <message id="kds_login_account_pwd_title">
        <source>kds_login_account_pwd_title</source>
        <translation>帳號密碼登入</translation>
    </message>
    <message id="kds_login_back_title">
        <source>kds_login_back_title</source>
        <translation>返回</translation>
    </message>
    <message id="kds_login_connect_concent_title">
        <source>kds_login_connect_concent_title</source>
        <translation>本機IP：</translation>
    </message>
    <message id="kds_login_connect_title">
        <source>kds_login_connect_title</source>
        <translation>連接</translation>
    </message>
    <message id="kds_login_connecting_content_title">
        <source>kds_login_connecting_content_title</source>
        <translation>請確保本設備與主收銀在同一個WiFi或局域網內，並且主收銀已打開</translation>
    </message>
    <message id="kds_login_connecting_title">
        <source>kds_login_connecting_title</source>
        <translation>正在連接主收銀</translation>
    </message>
    <message id="kds_login_get_code_title">
        <source>kds_login_get_code_title</source>
        <translation>獲取驗證碼</translation>
    </message>
    <message id="kds_login_input_code_title">
        <source>kds_login_input_code_title</source>
        <translation>請輸入驗證碼</translation>
    </message>
    <message id="kds_login_input_phone_title">
        <source>kds_login_input_phone_title</source>
        <translation>請輸入電話號碼</translation>
    </message>
    <message id="kds_login_input_shop_id_title">
        <source>kds_login_input_shop_id_title</source>
        <translation>請輸入門店ID</translation>
    </message>
    <message id="kds_login_ip_input_title">
        <source>kds_login_ip_input_title</source>
        <translation>手動輸入IP</translation>
    </message>
    <message id="kds_login_ip_unknow_title">
        <source>kds_login_ip_unknow_title</source>
        <translation>無法自動找到主收銀？</translation>
    </message>
    <message id="kds_login_main_ip_input_title">
        <source>kds_login_main_ip_input_title</source>
        <translation>請輸入主收銀IP地址</translation>
    </message>
    <message id="kds_login_make_sure_title">
        <source>kds_login_make_sure_title</source>
        <translation>確定</translation>
    </message>
    <message id="kds_login_password_input_title">
        <source>kds_login_password_input_title</source>
        <translation>請輸入密碼</translation>
    </message>
    <message id="kds_login_show_password_title">
        <source>kds_login_show_password_title</source>
        <translation>顯示密碼</translation>
    </message>
    <message id="kds_login_remember_password">
        <source>kds_login_remember_password</source>
        <translation>記住密碼</translation>
    </message>
    <message id="kds_login_shop_code_title">
        <source>kds_login_shop_code_title</source>
        <translation>門店編號</translation>
    </message>
    <message id="kds_login_sms_code_title">
        <source>kds_login_sms_code_title</source>
        <translation>驗證碼登入</translation>
    </message>
    <message id="kds_login_tip_title">
        <source>kds_login_tip_title</source>
        <translation>提示</translation>
    </message>
    <message id="kds_login_title">
        <source>kds_login_title</source>
        <translation>登入</translation>
    </message>
    <message id="kds_login_unbind_shop_title">
        <source>kds_login_unbind_shop_title</source>
        <translation>解綁門店</translation>
    </message>
    <message id="kds_login_version_title">
        <source>kds_login_version_title</source>
        <translation>版本號：</translation>
    </message>
    <message id="kds_logout_tips_title">
        <source>kds_logout_tips_title</source>
        <translation>確定要退出登入嗎？</translation>
    </message>
    <message id="kds_main_cashier_login_tips">
        <source>kds_main_cashier_login_tips</source>
        <translation>與主收銀的連接已斷開，請確認主收銀已打開後重新連接</translation>
    </message>
    <message id="kds_merge_same_dish_tips">
        <source>kds_merge_same_dish_tips</source>
        <translation>請先開啓[同一訂單，合併相同菜]</translation>
    </message>
    <message id="kds_nakesure_unbind_shop_title">
        <source>kds_nakesure_unbind_shop_title</source>
        <translation>確定解綁</translation>
    </message>
    <message id="kds_new_order">
        <source>kds_new_order</source>
        <translation>你有新的訂單</translation>
    </message>
    <message id="kds_cards_loading">
        <source>kds_cards_loading</source>
        <translation>正在載入菜品…</translation>
    </message>
    <message id="kds_none_dish">
        <source>kds_none_dish</source>
        <translation>暫無菜品</translation>
    </message>
    <message id="kds_num_button_clear_title">
        <source>kds_num_button_clear_title</source>
        <translation>清空</translation>
    </message>
    <message id="kds_num_button_confirm_title">
        <source>kds_num_button_confirm_title</source>
        <translation>確定</translation>
    </message>
    <message id="kds_one_time_out_minue_title">
        <source>kds_one_time_out_minue_title</source>
        <translation>一級超時（分鐘）</translation>
    </message>
    <message id="kds_one_time_out_tip_title">
        <source>kds_one_time_out_tip_title</source>
        <translation>一級超時時間需小於二級超時時間</translation>
    </message>
    <message id="kds_order_display_range_title">
        <source>kds_order_display_range_title</source>
        <translation>%1小時</translation>
    </message>
    <message id="kds_order_source">
        <source>kds_order_source</source>
        <translation>訂單來源</translation>
    </message>
    <message id="kds_order_timeout_hours_minutes_title">
        <source>kds_order_timeout_hours_minutes_title</source>
        <translation>%1小時%2分鐘</translation>
    </message>
    <message id="kds_order_timeout_minutes_title">
        <source>kds_order_timeout_minutes_title</source>
        <translation>%1分鐘</translation>
    </message>
    <message id="kds_package">
        <source>kds_package</source>
        <translation>打包</translation>
    </message>
    <message id="kds_package_icon">
        <source>kds_package_icon</source>
        <translation>打包</translation>
    </message>
    <message id="kds_pending_call_title">
        <source>kds_pending_call_title</source>
        <translation>等叫</translation>
    </message>
    <message id="kds_refund">
        <source>kds_refund</source>
        <translation>退</translation>
    </message>
    <message id="kds_refund_cannot_recovery_to_cooking_tips">
        <source>kds_refund_cannot_recovery_to_cooking_tips</source>
        <translation>退菜不能恢復到待製作</translation>
    </message>
    <message id="kds_refund_cannot_recovery_to_delivery_tips">
        <source>kds_refund_cannot_recovery_to_delivery_tips</source>
        <translation>退菜不能恢復到待傳菜</translation>
    </message>
    <message id="kds_refund_cannot_recovery_to_sideIngredients_tips">
        <source>kds_refund_cannot_recovery_to_sideIngredients_tips</source>
        <translation>退菜不能恢復到待配菜</translation>
    </message>
    <message id="kds_refund_notice_desc_title">
        <source>kds_refund_notice_desc_title</source>
        <translation>有退菜時彈窗提醒</translation>
    </message>
    <message id="kds_refund_notice_title">
        <source>kds_refund_notice_title</source>
        <translation>退菜提醒</translation>
    </message>
    <message id="kds_same_order_merge_same_dish">
        <source>kds_same_order_merge_same_dish</source>
        <translation>同一訂單，合併相同菜</translation>
    </message>
    <message id="kds_same_order_merge_same_dish_desc">
        <source>kds_same_order_merge_same_dish_desc</source>
        <translation>同一訂單中的相同菜品合併顯示</translation>
    </message>
    <message id="kds_search_hint_text">
        <source>kds_search_hint_text</source>
        <translation>搜尋桌台號、取餐號或菜品名稱</translation>
    </message>
    <message id="kds_search_title">
        <source>kds_search_title</source>
        <translation>搜尋</translation>
    </message>
    <message id="kds_select_kitchen_save_tips">
        <source>kds_select_kitchen_save_tips</source>
        <translation>檔口已選擇，請先保存</translation>
    </message>
    <message id="kds_select_title">
        <source>kds_select_title</source>
        <translation>請選擇</translation>
    </message>
    <message id="kds_set_add_title">
        <source>kds_set_add_title</source>
        <translation>加菜</translation>
    </message>
    <message id="kds_set_basic_title">
        <source>kds_set_basic_title</source>
        <translation>基礎設定</translation>
    </message>
    <message id="kds_set_big_card">
        <source>kds_set_big_card</source>
        <translation>大卡片</translation>
    </message>
    <message id="kds_set_big_card_desc_title">
        <source>kds_set_big_card_desc_title</source>
        <translation>大卡片適合菜品資訊較多、需要看清做法備註的後廚</translation>
    </message>
    <message id="kds_set_big_card_title">
        <source>kds_set_big_card_title</source>
        <translation>大卡片</translation>
    </message>
    <message id="kds_set_cancel_title">
        <source>kds_set_cancel_title</source>
        <translation>取消</translation>
    </message>
    <message id="kds_set_clear_title">
        <source>kds_set_clear_title</source>
        <translation>清空</translation>
    </message>
    <message id="kds_set_confirm_title">
        <source>kds_set_confirm_title</source>
        <translation>確定</translation>
    </message>
    <message id="kds_set_connect_kitchen_tip_title">
        <source>kds_set_connect_kitchen_tip_title</source>
        <translation>請選擇關聯的後廚檔口</translation>
    </message>
    <message id="kds_set_cooking_title">
        <source>kds_set_cooking_title</source>
        <translation>製作設定</translation>
    </message>
    <message id="kds_set_delivery_title">
        <source>kds_set_delivery_title</source>
        <translation>傳菜設定</translation>
    </message>
    <message id="kds_set_device_name_title">
        <source>kds_set_device_name_title</source>
        <translation>設備名稱</translation>
    </message>
    <message id="kds_set_eleme_title">
        <source>kds_set_eleme_title</source>
        <translation>餓了麼外賣</translation>
    </message>
    <message id="kds_set_goods_show_mode_title">
        <source>kds_set_goods_show_mode_title</source>
        <translation>菜品顯示模式</translation>
    </message>
    <message id="kds_set_goods_show_template_big_title">
        <source>kds_set_goods_show_template_big_title</source>
        <translation>大卡片模板</translation>
    </message>
    <message id="kds_set_goods_show_template_content_title">
        <source>kds_set_goods_show_template_content_title</source>
        <translation>設定菜品卡片的顯示樣式</translation>
    </message>
    <message id="kds_set_goods_show_template_middle_title">
        <source>kds_set_goods_show_template_middle_title</source>
        <translation>中卡片模板</translation>
    </message>
    <message id="kds_set_goods_show_template_title">
        <source>kds_set_goods_show_template_title</source>
        <translation>顯示模板</translation>
    </message>
    <message id="kds_set_goods_title">
        <source>kds_set_goods_title</source>
        <translation>配菜設定</translation>
    </message>
    <message id="kds_set_instore_title">
        <source>kds_set_instore_title</source>
        <translation>店內</translation>
    </message>
    <message id="kds_set_intelligent_kitchen_tip_title">
        <source>kds_set_intelligent_kitchen_tip_title</source>
        <translation>按後廚流程選擇本KDS負責的環節</translation>
    </message>
    <message id="kds_set_intelligent_kitchen_title">
        <source>kds_set_intelligent_kitchen_title</source>
        <translation>智慧後廚</translation>
    </message>
    <message id="kds_set_interface_show_title">
        <source>kds_set_interface_show_title</source>
        <translation>介面顯示</translation>
    </message>
    <message id="kds_set_jd_title">
        <source>kds_set_jd_title</source>
        <translation>京東外賣</translation>
    </message>
    <message id="kds_set_kds_base_config_success">
        <source>kds_set_kds_base_config_success</source>
        <translation>選擇本KDS顯示的訂單來源</translation>
    </message>
    <message id="kds_set_kds_info_title">
        <source>kds_set_kds_info_title</source>
        <translation>設備資料</translation>
    </message>
    <message id="kds_set_kds_name_desc_title">
        <source>kds_set_kds_name_desc_title</source>
        <translation>用於區分不同的KDS</translation>
    </message>
    <message id="kds_set_kds_name_title">
        <source>kds_set_kds_name_title</source>
        <translation>KDS名稱</translation>
    </message>
    <message id="kds_set_kitchen_kds_work_mode_title">
        <source>kds_set_kitchen_kds_work_mode_title</source>
        <translation>後廚KDS工作模式</translation>
    </message>
    <message id="kds_set_logout_title">
        <source>kds_set_logout_title</source>
        <translation>退出登入</translation>
    </message>
    <message id="kds_set_make_setting_title">
        <source>kds_set_make_setting_title</source>
        <translation>製作設定</translation>
    </message>
    <message id="kds_set_meituan_title">
        <source>kds_set_meituan_title</source>
        <translation>美團外賣</translation>
    </message>
    <message id="kds_set_menu">
        <source>kds_set_menu</source>
        <translation>套</translation>
    </message>
    <message id="kds_set_merge_package_dish">
        <source>kds_set_merge_package_dish</source>
        <translation>合併套餐內相同菜</translation>
    </message>
    <message id="kds_set_merge_package_dish_desc">
        <source>kds_set_merge_package_dish_desc</source>
        <translation>套餐中的相同菜品與單點菜品合併顯示</translation>
    </message>
    <message id="kds_set_merge_same_dish">
        <source>kds_set_merge_same_dish</source>
        <translation>合併相同菜</translation>
    </message>
    <message id="kds_set_merge_same_dish_desc">
        <source>kds_set_merge_same_dish_desc</source>
        <translation>相同菜品合併在一張卡片上，方便一起製作</translation>
    </message>
    <message id="kds_set_merge_same_dish_no">
        <source>kds_set_merge_same_dish_no</source>
        <translation>不合併的菜品</translation>
    </message>
    <message id="kds_set_merge_same_dish_title">
        <source>kds_set_merge_same_dish_title</source>
        <translation>合併相同菜設定</translation>
    </message>
    <message id="kds_set_middle_card">
        <source>kds_set_middle_card</source>
        <translation>中卡片</translation>
    </message>
    <message id="kds_set_middle_card_title">
        <source>kds_set_middle_card_title</source>
        <translation>中卡片</translation>
    </message>
    <message id="kds_set_middle_desc_title">
        <source>kds_set_middle_desc_title</source>
        <translation>中卡片一屏可顯示更多訂單，適合出餐量大的後廚</translation>
    </message>
    <message id="kds_set_minute_title">
        <source>kds_set_minute_title</source>
        <translation>分鐘</translation>
    </message>
    <message id="kds_set_new_order_title">
        <source>kds_set_new_order_title</source>
        <translation>新訂單提醒</translation>
    </message>
    <message id="kds_set_no_data_title">
        <source>kds_set_no_data_title</source>
        <translation>暫無資料</translation>
    </message>
    <message id="kds_set_no_dish_batch_title">
        <source>kds_set_no_dish_batch_title</source>
        <translation>不使用分批劃菜</translation>
    </message>
    <message id="kds_set_no_dish_batch_title_desc">
        <source>kds_set_no_dish_batch_title_desc</source>
        <translation>每次劃菜都劃掉整張卡片的菜品</translation>
    </message>
    <message id="kds_set_often_dish_batch_title">
        <source>kds_set_often_dish_batch_title</source>
        <translation>頻繁使用分批劃菜</translation>
    </message>
    <message id="kds_set_often_dish_batch_title_desc">
        <source>kds_set_often_dish_batch_title_desc</source>
        <translation>每次劃菜都先選擇數量</translation>
    </message>
    <message id="kds_set_order_show_range_cancel">
        <source>kds_set_order_show_range_cancel</source>
        <translation>設定已修改，是否保存？</translation>
    </message>
    <message id="kds_set_order_show_range_desc">
        <source>kds_set_order_show_range_desc</source>
        <translation>只顯示該時間範圍內的訂單</translation>
    </message>
    <message id="kds_set_order_show_range_exit">
        <source>kds_set_order_show_range_exit</source>
        <translation>不保存</translation>
    </message>
    <message id="kds_set_order_show_range_save">
        <source>kds_set_order_show_range_save</source>
        <translation>保存</translation>
    </message>
    <message id="kds_set_order_show_range_title">
        <source>kds_set_order_show_range_title</source>
        <translation>訂單顯示範圍</translation>
    </message>
    <message id="kds_set_order_source_tip_title">
        <source>kds_set_order_source_tip_title</source>
        <translation>請選擇訂單來源</translation>
    </message>
    <message id="kds_set_passing_rule_concent_title">
        <source>kds_set_passing_rule_concent_title</source>
        <translation>關聯後廚檔口的菜品，在傳菜屏劃菜後可打印傳菜單</translation>
    </message>
    <message id="kds_set_passing_rule_concent_title1">
        <source>kds_set_passing_rule_concent_title1</source>
        <translation>傳菜單幫助傳菜員把菜品送到對應桌台</translation>
    </message>
    <message id="kds_set_passing_rule_title">
        <source>kds_set_passing_rule_title</source>
        <translation>傳菜規則</translation>
    </message>
    <message id="kds_set_passing_style_picture_title">
        <source>kds_set_passing_style_picture_title</source>
        <translation>傳菜單樣式示例</translation>
    </message>
    <message id="kds_set_passing_style_title">
        <source>kds_set_passing_style_title</source>
        <translation>傳菜單樣式</translation>
    </message>
    <message id="kds_set_passing_tips_title">
        <source>kds_set_passing_tips_title</source>
        <translation>傳菜説明</translation>
    </message>
    <message id="kds_set_personal_center_title">
        <source>kds_set_personal_center_title</source>
        <translation>個人中心</translation>
    </message>
    <message id="kds_set_picture_tips_title">
        <source>kds_set_picture_tips_title</source>
        <translation>查看示意圖</translation>
    </message>
    <message id="kds_set_print_goods_concent_title">
        <source>kds_set_print_goods_concent_title</source>
        <translation>劃菜後打印傳菜單</translation>
    </message>
    <message id="kds_set_print_menu_desc_title">
        <source>kds_set_print_menu_desc_title</source>
        <translation>説明</translation>
    </message>
    <message id="kds_set_print_menu_title">
        <source>kds_set_print_menu_title</source>
        <translation>打印傳菜單</translation>
    </message>
    <message id="kds_set_save_success">
        <source>kds_set_save_success</source>
        <translation>保存成功</translation>
    </message>
    <message id="kds_set_save_title">
        <source>kds_set_save_title</source>
        <translation>保存</translation>
    </message>
    <message id="kds_set_select_dish_title">
        <source>kds_set_select_dish_title</source>
        <translation>請選擇菜品</translation>
    </message>
    <message id="kds_set_select_kitchen_title">
        <source>kds_set_select_kitchen_title</source>
        <translation>請先選擇並保存後廚檔口</translation>
    </message>
    <message id="kds_set_select_work_mode_tip_title">
        <source>kds_set_select_work_mode_tip_title</source>
        <translation>請至少選擇一種工作模式</translation>
    </message>
    <message id="kds_set_select_work_mode_title">
        <source>kds_set_select_work_mode_title</source>
        <translation>選擇工作模式</translation>
    </message>
    <message id="kds_set_shop_name_title">
        <source>kds_set_shop_name_title</source>
        <translation>門店名稱</translation>
    </message>
    <message id="kds_set_software_version_title">
        <source>kds_set_software_version_title</source>
        <translation>軟件版本</translation>
    </message>
    <message id="kds_set_sometimes_dish_batch_title">
        <source>kds_set_sometimes_dish_batch_title</source>
        <translation>偶爾使用分批劃菜</translation>
    </message>
    <message id="kds_set_sometimes_dish_batch_title_desc">
        <source>kds_set_sometimes_dish_batch_title_desc</source>
        <translation>點擊卡片底部時選擇數量，點擊中間劃掉整張卡片</translation>
    </message>
    <message id="kds_set_split_make_title">
        <source>kds_set_split_make_title</source>
        <translation>分批製作</translation>
    </message>
    <message id="kds_set_split_make_title_desc">
        <source>kds_set_split_make_title_desc</source>
        <translation>一張卡片的菜品可分多次劃菜</translation>
    </message>
    <message id="kds_set_test_title">
        <source>kds_set_test_title</source>
        <translation>試聽</translation>
    </message>
    <message id="kds_set_time_limit_title">
        <source>kds_set_time_limit_title</source>
        <translation>超時時間需在1到180分鐘之間</translation>
    </message>
    <message id="kds_set_time_out_one_tip_desc_title">
        <source>kds_set_time_out_one_tip_desc_title</source>
        <translation>超過該時間未完成的菜品顯示為一級超時顏色</translation>
    </message>
    <message id="kds_set_time_out_one_tip_title">
        <source>kds_set_time_out_one_tip_title</source>
        <translation>一級超時</translation>
    </message>
    <message id="kds_set_time_out_tip_title">
        <source>kds_set_time_out_tip_title</source>
        <translation>超時示意圖</translation>
    </message>
    <message id="kds_set_time_out_two_tip_title">
        <source>kds_set_time_out_two_tip_title</source>
        <translation>二級超時</translation>
    </message>
    <message id="kds_set_timeout_content_title">
        <source>kds_set_timeout_content_title</source>
        <translation>菜品超時時語音播報</translation>
    </message>
    <message id="kds_set_timeout_title">
        <source>kds_set_timeout_title</source>
        <translation>超時提醒</translation>
    </message>
    <message id="kds_set_view_preview_title">
        <source>kds_set_view_preview_title</source>
        <translation>預覽</translation>
    </message>
    <message id="kds_set_voice_content_title">
        <source>kds_set_voice_content_title</source>
        <translation>有新訂單時語音播報</translation>
    </message>
    <message id="kds_set_voice_setup_title">
        <source>kds_set_voice_setup_title</source>
        <translation>語音設定</translation>
    </message>
    <message id="kds_set_voice_tip_title">
        <source>kds_set_voice_tip_title</source>
        <translation>請先開啓語音提醒</translation>
    </message>
    <message id="kds_set_voice_title">
        <source>kds_set_voice_title</source>
        <translation>語音提醒</translation>
    </message>
    <message id="kds_set_work_mode_tip_title">
        <source>kds_set_work_mode_tip_title</source>
        <translation>請選擇工作模式</translation>
    </message>
    <message id="kds_setting_title">
        <source>kds_setting_title</source>
        <translation>設定</translation>
    </message>
    <message id="kds_side_ingredients_done_title">
        <source>kds_side_ingredients_done_title</source>
        <translation>已配菜</translation>
    </message>
    <message id="kds_side_ingredients_title">
        <source>kds_side_ingredients_title</source>
        <translation>配菜</translation>
    </message>
    <message id="kds_side_ingredients_wait_title">
        <source>kds_side_ingredients_wait_title</source>
        <translation>待配菜</translation>
    </message>
    <message id="kds_sideIngredients_cooking_delivery_num_title">
        <source>kds_sideIngredients_cooking_delivery_num_title</source>
        <translation>%1數量（共%2份，菜品共%3份）</translation>
    </message>
    <message id="kds_sideIngredients_num_title">
        <source>kds_sideIngredients_num_title</source>
        <translation>配菜</translation>
    </message>
    <message id="kds_start_page_title">
        <source>kds_start_page_title</source>
        <translation>廚房顯示系統 啟動中…</translation>
    </message>
    <message id="kds_takeout">
        <source>kds_takeout</source>
        <translation>外賣</translation>
    </message>
    <message id="kds_timeout">
        <source>kds_timeout</source>
        <translation>超時</translation>
    </message>
    <message id="kds_timeout_title">
        <source>kds_timeout_title</source>
        <translation>超時</translation>
    </message>
    <message id="kds_top_down_title">
        <source>kds_top_down_title</source>
        <translation>展開</translation>
    </message>
    <message id="kds_top_up_title">
        <source>kds_top_up_title</source>
        <translation>收起</translation>
    </message>
    <message id="kds_two_time_out_desc_title">
        <source>kds_two_time_out_desc_title</source>
        <translation>超過該時間未完成的菜品顯示為二級超時顏色</translation>
    </message>
    <message id="kds_two_time_out_minue_title">
        <source>kds_two_time_out_minue_title</source>
        <translation>二級超時（分鐘）</translation>
    </message>
    <message id="kds_two_time_out_tip_title">
        <source>kds_two_time_out_tip_title</source>
        <translation>二級超時時間需大於一級超時時間</translation>
    </message>
    <message id="kds_unbind_shop_tip_title">
        <source>kds_unbind_shop_tip_title</source>
        <translation>解綁後需重新輸入門店ID登入，確定解綁嗎？</translation>
    </message>
    <message id="kds_view_set_title">
        <source>kds_view_set_title</source>
        <translation>顯示設定</translation>
    </message>
    <message id="kds_view_show_mode_desc_title">
        <source>kds_view_show_mode_desc_title</source>
        <translation>選擇菜品卡片的顯示方式</translation>
    </message>
    <message id="kds_view_show_mode_title">
        <source>kds_view_show_mode_title</source>
        <translation>顯示模式</translation>
    </message>
    <message id="kds_voice_remind_desc_title">
        <source>kds_voice_remind_desc_title</source>
        <translation>新訂單、超時語音播報</translation>
    </message>
    <message id="kds_voice_remind_title">
        <source>kds_voice_remind_title</source>
        <translation>語音提醒</translation>
    </message>
    <message id="kds_wait_dish_cannot_operate_tips">
        <source>kds_wait_dish_cannot_operate_tips</source>
        <translation>等叫菜品不能操作</translation>
    </message>
    <message id="kds_wait_dish_waiting_tips">
        <source>kds_wait_dish_waiting_tips</source>
        <translation>等叫中</translation>
    </message>
    <message id="minimize">
        <source>minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="close">
        <source>close</source>
        <translation>關閉</translation>
    </message>
    <message id="net_error">
        <source>net_error</source>
        <translation>網絡異常，請稍後重試</translation>
    </message>
    <message id="net_disconnected">
        <source>net_disconnected</source>
        <translation>網絡未連接，請檢查網絡</translation>
    </message>
    <message id="net_disconnected_check">
        <source>net_disconnected_check</source>
        <translation>網絡連接逾時，請檢查網絡</translation>
    </message>
    <message id="request_timeout">
        <source>request_timeout</source>
        <translation>請求逾時，請稍後重試</translation>
    </message>
    <message id="response_too_large">
        <source>response_too_large</source>
        <translation>伺服器返回的資料過大</translation>
    </message>
    <message id="request_cancel">
        <source>request_cancel</source>
        <translation>請求已取消</translation>
    </message>
    <message id="certificate_error">
        <source>certificate_error</source>
        <translation>服務器證書校驗失敗</translation>
    </message>
    <message id="当前设备与主收银不在同一个WIFI或局域网内">
        <source>当前设备与主收银不在同一个WIFI或局域网内</source>
        <translation>當前設備與主收銀不在同一個WIFI或局域網內</translation>
    </message>
    <message id="请先开启[同一订单，合并相同菜]">
        <source>请先开启[同一订单，合并相同菜]</source>
        <translation>請先開啓[同一訂單，合併相同菜]</translation>
    </message>
    <message id="登录失败!加解密失败">
        <source>登录失败!加解密失败</source>
        <translation>登入失敗!加解密失敗</translation>
    </message>
    <message id="kds_page_up_title">
        <source>kds_page_up_title</source>
        <translation>上一頁</translation>
    </message>
    <message id="kds_page_down_title">
        <source>kds_page_down_title</source>
        <translation>下一頁</translation>
    </message>
    <message id="kds_close_title">
        <source>kds_close_title</source>
        <translation>關閉</translation>
    </message>
    <message id="kds_num_button_delete_title">
        <source>kds_num_button_delete_title</source>
        <translation>刪除</translation>
    </message>
    <message id="kds_link_status_linked">
        <source>kds_link_status_linked</source>
        <translation>已連接主收銀</translation>
    </message>
    <message id="kds_link_status_connecting">
        <source>kds_link_status_connecting</source>
        <translation>正在連接主收銀</translation>
    </message>
    <message id="kds_link_status_reconnecting">
        <source>kds_link_status_reconnecting</source>
        <translation>正在重連主收銀（%1/%2）</translation>
    </message>
    <message id="kds_link_status_offline">
        <source>kds_link_status_offline</source>
        <translation>主收銀已斷開，自 %1</translation>
    </message>
    <message id="kds_link_status_data_unreadable">
        <source>kds_link_status_data_unreadable</source>
        <translation>主收銀數據無法讀取</translation>
    </message>
    <message id="kds_link_status_corrected">
        <source>kds_link_status_corrected</source>
        <translation>已校正 %1 條</translation>
    </message>
    <message id="kds_board_verified_title">
        <source>kds_board_verified_title</source>
        <translation>上次校驗</translation>
    </message>
    <message id="kds_link_cards_may_be_stale">
        <source>kds_link_cards_may_be_stale</source>
        <translation>與主收銀的連接已中斷，菜品可能不是最新</translation>
    </message>
    <message id="kds_link_down_operation_refused">
        <source>kds_link_down_operation_refused</source>
        <translation>未連接主收銀，本次操作未生效，請稍後重試</translation>
    </message>
    <message id="kds_making_time_title">
        <source>kds_making_time_title</source>
        <translation>出餐用時（下單至完成）</translation>
    </message>
    <message id="kds_making_time_value">
        <source>kds_making_time_value</source>
        <translation>中位 %1 分 · 90% %2 分 · %3 道</translation>
    </message>
    <message id="kds_guest_board_title">
        <source>kds_guest_board_title</source>
        <translation>取餐屏</translation>
    </message>
    <message id="kds_guest_board_making">
        <source>kds_guest_board_making</source>
        <translation>製作中</translation>
    </message>
    <message id="kds_guest_board_ready">
        <source>kds_guest_board_ready</source>
        <translation>請取餐</translation>
    </message>
    <message id="kds_guest_board_row">
        <source>kds_guest_board_row</source>
        <translation>顧客取餐屏</translation>
    </message>
    <message id="kds_guest_board_row_value">
        <source>kds_guest_board_row_value</source>
        <translation>按 %1 開啟或關閉</translation>
    </message>
    <message id="kds_speed_title">
        <source>kds_speed_title</source>
        <translation>出餐速度</translation>
    </message>
    <message id="kds_speed_export">
        <source>kds_speed_export</source>
        <translation>匯出</translation>
    </message>
    <message id="kds_speed_slowest">
        <source>kds_speed_slowest</source>
        <translation>最慢的五道菜</translation>
    </message>
    <message id="kds_speed_slowest_note">
        <source>kds_speed_slowest_note</source>
        <translation>從下單到最後一個環節完成</translation>
    </message>
    <message id="kds_speed_dish_row">
        <source>kds_speed_dish_row</source>
        <translation>%1. %2 · 中位 %3 分 · 90% %4 分 · %5 道</translation>
    </message>
    <message id="kds_speed_chart">
        <source>kds_speed_chart</source>
        <translation>每小時從下單到各環節完成的時間</translation>
    </message>
    <message id="kds_speed_legend">
        <source>kds_speed_legend</source>
        <translation>實線 中位 · 虛線 90%</translation>
    </message>
    <message id="kds_speed_minutes_axis">
        <source>kds_speed_minutes_axis</source>
        <translation>%1分</translation>
    </message>
    <message id="kds_speed_exported">
        <source>kds_speed_exported</source>
        <translation>已匯出到 %1</translation>
    </message>
    <message id="kds_speed_export_failed">
        <source>kds_speed_export_failed</source>
        <translation>匯出失敗：%1</translation>
    </message>
    <message id="kds_speed_export_hint">
        <source>kds_speed_export_hint</source>
        <translation>「匯出」把 %1 道菜品的資料存到「文件」資料夾</translation>
    </message>
    <message id="kds_speed_csv_dish">
        <source>kds_speed_csv_dish</source>
        <translation>菜品</translation>
    </message>
    <message id="kds_speed_csv_count">
        <source>kds_speed_csv_count</source>
        <translation>道數</translation>
    </message>
    <message id="kds_speed_csv_median">
        <source>kds_speed_csv_median</source>
        <translation>中位時間(分鐘)</translation>
    </message>
    <message id="kds_speed_csv_p90">
        <source>kds_speed_csv_p90</source>
        <translation>90%時間(分鐘)</translation>
    </message>
    <message id="kds_all_day_title">
        <source>kds_all_day_title</source>
        <translation>全天匯總</translation>
    </message>
    <message id="kds_all_day_filter_tips">
        <source>kds_all_day_filter_tips</source>
        <translation>只顯示所選菜品，點此顯示全部</translation>
    </message>
    <message id="kds_offline_bump_pending">
        <source>kds_offline_bump_pending</source>
        <translation>待發送</translation>
    </message>
    <message id="kds_offline_bump_undo">
        <source>kds_offline_bump_undo</source>
        <translation>點按撤銷此操作</translation>
    </message>
    <message id="kds_offline_bump_queue_full">
        <source>kds_offline_bump_queue_full</source>
        <translation>待發送的操作已滿，本次操作未保存，請等待與主收銀恢復連接</translation>
    </message>
    <message id="kds_offline_bump_queue_too_old">
        <source>kds_offline_bump_queue_too_old</source>
        <translation>與主收銀斷開過久，本次操作未保存，請等待恢復連接</translation>
    </message>
    <message id="kds_offline_bump_already_pending">
        <source>kds_offline_bump_already_pending</source>
        <translation>該菜品已有待發送的操作，請等待發送或先撤銷</translation>
    </message>
    <message id="kds_offline_bump_refused">
        <source>kds_offline_bump_refused</source>
        <translation>%1 %2：主收銀未接受斷線時的操作，已按主收銀顯示</translation>
    </message>
    <message id="kds_board_stale_since">
        <source>kds_board_stale_since</source>
        <translation>數據更新於 %1</translation>
    </message>
    <message id="自营外卖">
        <source>自营外卖</source>
        <translation>自營外賣</translation>
    </message>
    <message id="到店自取">
        <source>到店自取</source>
        <translation>到店自取</translation>
    </message>
    <message id="美团外卖">
        <source>美团外卖</source>
        <translation>美團外賣</translation>
    </message>
    <message id="饿了么外卖">
        <source>饿了么外卖</source>
        <translation>餓了麼外賣</translation>
    </message>
    <message id="抖音外卖">
        <source>抖音外卖</source>
        <translation>抖音外賣</translation>
    </message>
    <message id="京东外卖">
        <source>京东外卖</source>
        <translation>京東外賣</translation>
    </message>
    <message id="收银机点餐">
        <source>收银机点餐</source>
        <translation>收銀機點餐</translation>
    </message>
    <message id="携客通点餐">
        <source>携客通点餐</source>
        <translation>攜客通點餐</translation>
    </message>
    <message id="堂食扫码点餐">
        <source>堂食扫码点餐</source>
        <translation>堂食掃碼點餐</translation>
    </message>
    <message id="云店自助点单">
        <source>云店自助点单</source>
        <translation>雲店自助點單</translation>
    </message>
    <message id="全部">
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message id="店内">
        <source>店内</source>
        <translation>店內</translation>
    </message>
    <message id="已选:">
        <source>已选:</source>
        <translation>已選:</translation>
    </message>
    <message id="选择菜品(多选)">
        <source>选择菜品(多选)</source>
        <translation>選擇菜品(多選)</translation>
    </message>
    <message id="搜索菜品">
        <source>搜索菜品</source>
        <translation>搜尋菜品</translation>
    </message>
    <message id="暂无数据">
        <source>暂无数据</source>
        <translation>暫無資料</translation>
    </message>
    <message id="全选">
        <source>全选</source>
        <translation>全選</translation>
    </message>
    <message id="确认">
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message id="(单选)">
        <source>(单选)</source>
        <translation>(單選)</translation>
    </message>
    <message id="分批配菜设置">
        <source>分批配菜设置</source>
        <translation>分批配菜設置</translation>
    </message>
    <message id="分批制作设置">
        <source>分批制作设置</source>
        <translation>分批製作設置</translation>
    </message>
    <message id="分批传菜设置">
        <source>分批传菜设置</source>
        <translation>分批傳菜設置</translation>
    </message>
    <message id="KDS关联后厨档口的菜品，在传菜屏划菜之后，可打印传菜单帮助传菜员送餐到桌">
        <source>KDS关联后厨档口的菜品，在传菜屏划菜之后，可打印传菜单帮助传菜员送餐到桌</source>
        <translation>KDS關聯後廚檔口的菜品，在傳菜屏劃菜之後，可列印傳菜單幫助傳菜員送餐到桌</translation>
    </message>
    <message id="win7语音播报">
        <source>win7语音播报</source>
        <translation>win7語音播報</translation>
    </message>
    <message id="若当前播报出现异常时，可打开此开关">
        <source>若当前播报出现异常时，可打开此开关</source>
        <translation>若當前播報出現異常時，可打開此開關</translation>
    </message>
</context>
</TS>
