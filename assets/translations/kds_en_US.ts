<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the kitchen display by key. Arguments are %1, %2, … in the order the caller passes them. -->
<TS version="2.1" language="en_US">
<context>
    <name>kds</name>
    <message id="kds_add">
        <source>kds_add</source>
        <translation>Add</translation>
    </message>
    <message id="kds_all">
        <source>kds_all</source>
        <translation>All</translation>
    </message>
    <message id="kds_allergen_a11y">
        <source>kds_allergen_a11y</source>
        <translation>Allergens: %1</translation>
    </message>
    <message id="kds_allergen_highlight_desc_title">
        <source>kds_allergen_highlight_desc_title</source>
        <translation>Show options and remarks with these words in red</translation>
    </message>
    <message id="kds_allergen_highlight_title">
        <source>kds_allergen_highlight_title</source>
        <translation>Highlight allergens</translation>
    </message>
    <message id="kds_allergen_words_hint">
        <source>kds_allergen_words_hint</source>
        <translation>Separate the words with commas</translation>
    </message>
    <message id="kds_allergen_words_none">
        <source>kds_allergen_words_none</source>
        <translation>None</translation>
    </message>
    <message id="kds_allergen_words_title">
        <source>kds_allergen_words_title</source>
        <translation>Allergen words</translation>
    </message>
    <message id="kds_app_name_title">
        <source>kds_app_name_title</source>
        <translation>Kitchen Display System</translation>
    </message>
    <message id="kds_batch_dish_title">
        <source>kds_batch_dish_title</source>
        <translation>Batch check-off</translation>
    </message>
    <message id="kds_batch_sideIngredients_title">
        <source>kds_batch_sideIngredients_title</source>
        <translation>Batch side-ingredient check-off</translation>
    </message>
    <message id="kds_card_button_recover_title">
        <source>kds_card_button_recover_title</source>
        <translation>Restore</translation>
    </message>
    <message id="kds_card_detail_attach_title">
        <source>kds_card_detail_attach_title</source>
        <translation>Add-ons</translation>
    </message>
    <message id="kds_card_detail_cooking_finish_title">
        <source>kds_card_detail_cooking_finish_title</source>
        <translation>Cooking done</translation>
    </message>
    <message id="kds_card_detail_cooking_recover_title">
        <source>kds_card_detail_cooking_recover_title</source>
        <translation>Back to cooking</translation>
    </message>
    <message id="kds_card_detail_delivery_recover_title">
        <source>kds_card_detail_delivery_recover_title</source>
        <translation>Back to delivery</translation>
    </message>
    <message id="kds_card_detail_delivery_title">
        <source>kds_card_detail_delivery_title</source>
        <translation>Delivered</translation>
    </message>
    <message id="kds_card_detail_method_title">
        <source>kds_card_detail_method_title</source>
        <translation>Method</translation>
    </message>
    <message id="kds_card_detail_package_title">
        <source>kds_card_detail_package_title</source>
        <translation>Box</translation>
    </message>
    <message id="kds_card_detail_property_title">
        <source>kds_card_detail_property_title</source>
        <translation>Options</translation>
    </message>
    <message id="kds_card_detail_remark">
        <source>kds_card_detail_remark</source>
        <translation>Note</translation>
    </message>
    <message id="kds_card_detail_sideIngredients_finish_title">
        <source>kds_card_detail_sideIngredients_finish_title</source>
        <translation>Side ingredients done</translation>
    </message>
    <message id="kds_card_detail_sideIngredients_recover_title">
        <source>kds_card_detail_sideIngredients_recover_title</source>
        <translation>Back to side ingredients</translation>
    </message>
    <message id="kds_card_dish_recover_content">
        <source>kds_card_dish_recover_content</source>
        <translation>Move “%1” back to %2?</translation>
    </message>
    <message id="kds_card_hurry_dish_icon_title">
        <source>kds_card_hurry_dish_icon_title</source>
        <translation>Rush</translation>
    </message>
    <message id="kds_card_merge_detail_all_cooking_finish_title">
        <source>kds_card_merge_detail_all_cooking_finish_title</source>
        <translation>All cooked</translation>
    </message>
    <message id="kds_card_merge_detail_all_delivery_finish_title">
        <source>kds_card_merge_detail_all_delivery_finish_title</source>
        <translation>All delivered</translation>
    </message>
    <message id="kds_card_merge_detail_all_sideIngredients_finish_title">
        <source>kds_card_merge_detail_all_sideIngredients_finish_title</source>
        <translation>All side ingredients done</translation>
    </message>
    <message id="kds_card_merge_goods_num_title">
        <source>kds_card_merge_goods_num_title</source>
        <translation>%1 in total</translation>
    </message>
    <message id="kds_card_pending_call_icon_title">
        <source>kds_card_pending_call_icon_title</source>
        <translation>Hold</translation>
    </message>
    <message id="kds_card_refund_dialog_status_title">
        <source>kds_card_refund_dialog_status_title</source>
        <translation>Returned</translation>
    </message>
    <message id="kds_card_refund_dialog_title">
        <source>kds_card_refund_dialog_title</source>
        <translation>Dish returned %1</translation>
    </message>
    <message id="kds_card_start_call_icon_title">
        <source>kds_card_start_call_icon_title</source>
        <translation>Fire</translation>
    </message>
    <message id="kds_card_timer_dialog_button_cancel_title">
        <source>kds_card_timer_dialog_button_cancel_title</source>
        <translation>Undo (%1s)</translation>
    </message>
    <message id="kds_card_timer_dialog_button_close_title">
        <source>kds_card_timer_dialog_button_close_title</source>
        <translation>Close</translation>
    </message>
    <message id="kds_card_timer_dialog_cooking_finish_title">
        <source>kds_card_timer_dialog_cooking_finish_title</source>
        <translation>Cooking done</translation>
    </message>
    <message id="kds_card_timer_dialog_delivery_finish_title">
        <source>kds_card_timer_dialog_delivery_finish_title</source>
        <translation>Delivery done</translation>
    </message>
    <message id="kds_card_timer_dialog_sideIngredients_finish_title">
        <source>kds_card_timer_dialog_sideIngredients_finish_title</source>
        <translation>Side ingredients done</translation>
    </message>
    <message id="kds_change_a11y">
        <source>kds_change_a11y</source>
        <translation>Changed: %1</translation>
    </message>
    <message id="kds_change_added_dish">
        <source>kds_change_added_dish</source>
        <translation>Added dish</translation>
    </message>
    <message id="kds_change_added_text">
        <source>kds_change_added_text</source>
        <translation>+%1</translation>
    </message>
    <message id="kds_change_detail_title">
        <source>kds_change_detail_title</source>
        <translation>Before and after</translation>
    </message>
    <message id="kds_change_detail_units">
        <source>kds_change_detail_units</source>
        <translation>Quantity</translation>
    </message>
    <message id="kds_change_hurried">
        <source>kds_change_hurried</source>
        <translation>Hurried</translation>
    </message>
    <message id="kds_list_separator">
        <source>kds_list_separator</source>
        <translation>, </translation>
    </message>
    <message id="kds_change_mark">
        <source>kds_change_mark</source>
        <translation>Changed</translation>
    </message>
    <message id="kds_change_marks_desc_title">
        <source>kds_change_marks_desc_title</source>
        <translation>Mark a card whose dish changes after it reached the screen</translation>
    </message>
    <message id="kds_change_marks_title">
        <source>kds_change_marks_title</source>
        <translation>Change marks</translation>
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
        <translation>Kitchen stations this KDS serves</translation>
    </message>
    <message id="kds_connect_kitchen_title">
        <source>kds_connect_kitchen_title</source>
        <translation>Kitchen stations</translation>
    </message>
    <message id="kds_connecting_main_cashier_cancel_tips">
        <source>kds_connecting_main_cashier_cancel_tips</source>
        <translation>Cancel</translation>
    </message>
    <message id="kds_connecting_main_cashier_tips">
        <source>kds_connecting_main_cashier_tips</source>
        <translation>Connecting to the main cashier…</translation>
    </message>
    <message id="kds_cooked_cannot_recovery_to_sideIngredients_tips">
        <source>kds_cooked_cannot_recovery_to_sideIngredients_tips</source>
        <translation>This dish is already cooked and cannot go back to side ingredients</translation>
    </message>
    <message id="kds_cooking_done_title">
        <source>kds_cooking_done_title</source>
        <translation>Cooked</translation>
    </message>
    <message id="kds_cooking_num_title">
        <source>kds_cooking_num_title</source>
        <translation>Cook</translation>
    </message>
    <message id="kds_cooking_title">
        <source>kds_cooking_title</source>
        <translation>Cooking</translation>
    </message>
    <message id="kds_cooking_wait_title">
        <source>kds_cooking_wait_title</source>
        <translation>To cook</translation>
    </message>
    <message id="kds_data_refresh_tips">
        <source>kds_data_refresh_tips</source>
        <translation>Refreshing data…</translation>
    </message>
    <message id="kds_data_refresh_title">
        <source>kds_data_refresh_title</source>
        <translation>Refresh</translation>
    </message>
    <message id="kds_delivery_cannot_recovery_to_cooking_tips">
        <source>kds_delivery_cannot_recovery_to_cooking_tips</source>
        <translation>This dish is already delivered and cannot go back to cooking</translation>
    </message>
    <message id="kds_delivery_cannot_recovery_to_sideIngredients_tips">
        <source>kds_delivery_cannot_recovery_to_sideIngredients_tips</source>
        <translation>This dish is already delivered and cannot go back to side ingredients</translation>
    </message>
    <message id="kds_delivery_num_title">
        <source>kds_delivery_num_title</source>
        <translation>Deliver</translation>
    </message>
    <message id="kds_details_title">
        <source>kds_details_title</source>
        <translation>Details</translation>
    </message>
    <message id="kds_different_order_merge_same_dish">
        <source>kds_different_order_merge_same_dish</source>
        <translation>Merge the same dish across orders</translation>
    </message>
    <message id="kds_different_order_merge_same_dish_desc">
        <source>kds_different_order_merge_same_dish_desc</source>
        <translation>The same dish from different orders is shown on one card</translation>
    </message>
    <message id="kds_digital_input_max_num_tips">
        <source>kds_digital_input_max_num_tips</source>
        <translation>The most you can enter is %1</translation>
    </message>
    <message id="kds_digital_input_min_num_tips">
        <source>kds_digital_input_min_num_tips</source>
        <translation>Enter a quantity of at least 1</translation>
    </message>
    <message id="kds_dine_in">
        <source>kds_dine_in</source>
        <translation>Dine-in</translation>
    </message>
    <message id="kds_dish_recover_success_tips">
        <source>kds_dish_recover_success_tips</source>
        <translation>Check-off undone</translation>
    </message>
    <message id="kds_food_delivery_title">
        <source>kds_food_delivery_title</source>
        <translation>Delivery</translation>
    </message>
    <message id="kds_food_delivery_wait_title">
        <source>kds_food_delivery_wait_title</source>
        <translation>To deliver</translation>
    </message>
    <message id="kds_food_done_title">
        <source>kds_food_done_title</source>
        <translation>Done</translation>
    </message>
    <message id="kds_goods_card_size_big_desc_title">
        <source>kds_goods_card_size_big_desc_title</source>
        <translation>Large cards show more of each dish in bigger type</translation>
    </message>
    <message id="kds_goods_card_size_big_title">
        <source>kds_goods_card_size_big_title</source>
        <translation>Large card</translation>
    </message>
    <message id="kds_goods_card_size_desc_title">
        <source>kds_goods_card_size_desc_title</source>
        <translation>Size of the dish cards</translation>
    </message>
    <message id="kds_goods_card_size_middle_desc_title">
        <source>kds_goods_card_size_middle_desc_title</source>
        <translation>Medium cards fit more cards on one screen</translation>
    </message>
    <message id="kds_goods_card_size_middle_title">
        <source>kds_goods_card_size_middle_title</source>
        <translation>Medium card</translation>
    </message>
    <message id="kds_goods_card_size_title">
        <source>kds_goods_card_size_title</source>
        <translation>Card size</translation>
    </message>
    <message id="kds_goods_show_title">
        <source>kds_goods_show_title</source>
        <translation>Dish display</translation>
    </message>
    <message id="kds_hurry_dish_title">
        <source>kds_hurry_dish_title</source>
        <translation>Rush</translation>
    </message>
    <message id="kds_i_know_title">
        <source>kds_i_know_title</source>
        <translation>Got it</translation>
    </message>
    <message id="kds_input_kds_name_title">
        <source>kds_input_kds_name_title</source>
        <translation>Enter the KDS name</translation>
    </message>
    <message id="kds_kds_devide_name_title">
        <source>kds_kds_devide_name_title</source>
        <translation>KDS name</translation>
    </message>
    <message id="kds_know">
        <source>kds_know</source>
        <translation>OK</translation>
    </message>
    <message id="kds_local_size_timeout_title">
        <source>kds_local_size_timeout_title</source>
        <translation>Timeout levels</translation>
    </message>
    <message id="kds_local_work_mode_title">
        <source>kds_local_work_mode_title</source>
        <translation>Work modes of this device</translation>
    </message>
    <message id="kds_log_report_title">
        <source>kds_log_report_title</source>
        <translation>Send logs</translation>
    </message>
    <message id="kds_log_upload_fail">
        <source>kds_log_upload_fail</source>
        <translation>Log upload failed, please try again later</translation>
    </message>
    <message id="kds_log_upload_file_not_found">
        <source>kds_log_upload_file_not_found</source>
        <translation>No log files to upload</translation>
    </message>
    <message id="kds_log_upload_success">
        <source>kds_log_upload_success</source>
        <translation>Logs uploaded</translation>
    </message>
    <message id="kds_login_account_pwd_title">
        <source>kds_login_account_pwd_title</source>
        <translation>Password sign-in</translation>
    </message>
    <message id="kds_login_back_title">
        <source>kds_login_back_title</source>
        <translation>Back</translation>
    </message>
    <message id="kds_login_connect_concent_title">
        <source>kds_login_connect_concent_title</source>
        <translation>This device's IP: </translation>
    </message>
    <message id="kds_login_connect_title">
        <source>kds_login_connect_title</source>
        <translation>Connect</translation>
    </message>
    <message id="kds_login_connecting_content_title">
        <source>kds_login_connecting_content_title</source>
        <translation>Make sure this device and the main cashier are on the same Wi-Fi or local network and the main cashier is running</translation>
    </message>
    <message id="kds_login_connecting_title">
        <source>kds_login_connecting_title</source>
        <translation>Connecting to the main cashier</translation>
    </message>
    <message id="kds_login_get_code_title">
        <source>kds_login_get_code_title</source>
        <translation>Get code</translation>
    </message>
    <message id="kds_login_input_code_title">
        <source>kds_login_input_code_title</source>
        <translation>Enter the verification code</translation>
    </message>
    <message id="kds_login_input_phone_title">
        <source>kds_login_input_phone_title</source>
        <translation>Enter the phone number</translation>
    </message>
    <message id="kds_login_input_shop_id_title">
        <source>kds_login_input_shop_id_title</source>
        <translation>Enter the shop ID</translation>
    </message>
    <message id="kds_login_ip_input_title">
        <source>kds_login_ip_input_title</source>
        <translation>Enter IP manually</translation>
    </message>
    <message id="kds_login_ip_unknow_title">
        <source>kds_login_ip_unknow_title</source>
        <translation>Main cashier not found automatically?</translation>
    </message>
    <message id="kds_login_main_ip_input_title">
        <source>kds_login_main_ip_input_title</source>
        <translation>Enter the main cashier's IP address</translation>
    </message>
    <message id="kds_login_make_sure_title">
        <source>kds_login_make_sure_title</source>
        <translation>OK</translation>
    </message>
    <message id="kds_login_password_input_title">
        <source>kds_login_password_input_title</source>
        <translation>Enter the password</translation>
    </message>
    <message id="kds_login_show_password_title">
        <source>kds_login_show_password_title</source>
        <translation>Show password</translation>
    </message>
    <message id="kds_login_remember_password">
        <source>kds_login_remember_password</source>
        <translation>Remember password</translation>
    </message>
    <message id="kds_login_shop_code_title">
        <source>kds_login_shop_code_title</source>
        <translation>Shop ID</translation>
    </message>
    <message id="kds_login_sms_code_title">
        <source>kds_login_sms_code_title</source>
        <translation>SMS code sign-in</translation>
    </message>
    <message id="kds_login_tip_title">
        <source>kds_login_tip_title</source>
        <translation>Notice</translation>
    </message>
    <message id="kds_login_title">
        <source>kds_login_title</source>
        <translation>Sign in</translation>
    </message>
    <message id="kds_login_unbind_shop_title">
        <source>kds_login_unbind_shop_title</source>
        <translation>Unbind shop</translation>
    </message>
    <message id="kds_login_version_title">
        <source>kds_login_version_title</source>
        <translation>Version: </translation>
    </message>
    <message id="kds_logout_tips_title">
        <source>kds_logout_tips_title</source>
        <translation>Sign out now?</translation>
    </message>
    <message id="kds_main_cashier_login_tips">
        <source>kds_main_cashier_login_tips</source>
        <translation>The link to the main cashier is lost. Make sure the main cashier is running, then connect again</translation>
    </message>
    <message id="kds_merge_same_dish_tips">
        <source>kds_merge_same_dish_tips</source>
        <translation>Turn on [Merge the same dish within an order] first</translation>
    </message>
    <message id="kds_nakesure_unbind_shop_title">
        <source>kds_nakesure_unbind_shop_title</source>
        <translation>Unbind</translation>
    </message>
    <message id="kds_new_order">
        <source>kds_new_order</source>
        <translation>You have a new order</translation>
    </message>
    <message id="kds_cards_loading">
        <source>kds_cards_loading</source>
        <translation>Loading dishes…</translation>
    </message>
    <message id="kds_none_dish">
        <source>kds_none_dish</source>
        <translation>No dishes</translation>
    </message>
    <message id="kds_num_button_clear_title">
        <source>kds_num_button_clear_title</source>
        <translation>Clear</translation>
    </message>
    <message id="kds_num_button_confirm_title">
        <source>kds_num_button_confirm_title</source>
        <translation>OK</translation>
    </message>
    <message id="kds_one_time_out_minue_title">
        <source>kds_one_time_out_minue_title</source>
        <translation>First timeout (minutes)</translation>
    </message>
    <message id="kds_one_time_out_tip_title">
        <source>kds_one_time_out_tip_title</source>
        <translation>The first timeout must be shorter than the second</translation>
    </message>
    <message id="kds_order_display_range_title">
        <source>kds_order_display_range_title</source>
        <translation>%1 hours</translation>
    </message>
    <message id="kds_order_source">
        <source>kds_order_source</source>
        <translation>Order sources</translation>
    </message>
    <message id="kds_order_timeout_hours_minutes_title">
        <source>kds_order_timeout_hours_minutes_title</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message id="kds_order_timeout_minutes_title">
        <source>kds_order_timeout_minutes_title</source>
        <translation>%1 min</translation>
    </message>
    <message id="kds_package">
        <source>kds_package</source>
        <translation>Pack</translation>
    </message>
    <message id="kds_package_icon">
        <source>kds_package_icon</source>
        <translation>Pack</translation>
    </message>
    <message id="kds_pending_call_title">
        <source>kds_pending_call_title</source>
        <translation>On hold</translation>
    </message>
    <message id="kds_refund">
        <source>kds_refund</source>
        <translation>Returned</translation>
    </message>
    <message id="kds_refund_cannot_recovery_to_cooking_tips">
        <source>kds_refund_cannot_recovery_to_cooking_tips</source>
        <translation>A returned dish cannot go back to cooking</translation>
    </message>
    <message id="kds_refund_cannot_recovery_to_delivery_tips">
        <source>kds_refund_cannot_recovery_to_delivery_tips</source>
        <translation>A returned dish cannot go back to delivery</translation>
    </message>
    <message id="kds_refund_cannot_recovery_to_sideIngredients_tips">
        <source>kds_refund_cannot_recovery_to_sideIngredients_tips</source>
        <translation>A returned dish cannot go back to side ingredients</translation>
    </message>
    <message id="kds_refund_notice_desc_title">
        <source>kds_refund_notice_desc_title</source>
        <translation>Show a notice when a dish is returned</translation>
    </message>
    <message id="kds_refund_notice_title">
        <source>kds_refund_notice_title</source>
        <translation>Returned-dish notice</translation>
    </message>
    <message id="kds_same_order_merge_same_dish">
        <source>kds_same_order_merge_same_dish</source>
        <translation>Merge the same dish within an order</translation>
    </message>
    <message id="kds_same_order_merge_same_dish_desc">
        <source>kds_same_order_merge_same_dish_desc</source>
        <translation>The same dish within one order is shown once</translation>
    </message>
    <message id="kds_search_hint_text">
        <source>kds_search_hint_text</source>
        <translation>Search table, pickup number or dish</translation>
    </message>
    <message id="kds_search_title">
        <source>kds_search_title</source>
        <translation>Search</translation>
    </message>
    <message id="kds_select_kitchen_save_tips">
        <source>kds_select_kitchen_save_tips</source>
        <translation>Stations are chosen: save them first</translation>
    </message>
    <message id="kds_select_title">
        <source>kds_select_title</source>
        <translation>Choose</translation>
    </message>
    <message id="kds_set_add_title">
        <source>kds_set_add_title</source>
        <translation>Added</translation>
    </message>
    <message id="kds_set_basic_title">
        <source>kds_set_basic_title</source>
        <translation>Basic</translation>
    </message>
    <message id="kds_set_big_card">
        <source>kds_set_big_card</source>
        <translation>Large card</translation>
    </message>
    <message id="kds_set_big_card_desc_title">
        <source>kds_set_big_card_desc_title</source>
        <translation>Large cards suit kitchens that need to read methods and notes</translation>
    </message>
    <message id="kds_set_big_card_title">
        <source>kds_set_big_card_title</source>
        <translation>Large card</translation>
    </message>
    <message id="kds_set_cancel_title">
        <source>kds_set_cancel_title</source>
        <translation>Cancel</translation>
    </message>
    <message id="kds_set_clear_title">
        <source>kds_set_clear_title</source>
        <translation>Clear</translation>
    </message>
    <message id="kds_set_confirm_title">
        <source>kds_set_confirm_title</source>
        <translation>OK</translation>
    </message>
    <message id="kds_set_connect_kitchen_tip_title">
        <source>kds_set_connect_kitchen_tip_title</source>
        <translation>Choose the kitchen stations</translation>
    </message>
    <message id="kds_set_cooking_title">
        <source>kds_set_cooking_title</source>
        <translation>Cooking</translation>
    </message>
    <message id="kds_set_delivery_title">
        <source>kds_set_delivery_title</source>
        <translation>Delivery</translation>
    </message>
    <message id="kds_set_device_name_title">
        <source>kds_set_device_name_title</source>
        <translation>Device name</translation>
    </message>
    <message id="kds_set_eleme_title">
        <source>kds_set_eleme_title</source>
        <translation>Ele.me</translation>
    </message>
    <message id="kds_set_goods_show_mode_title">
        <source>kds_set_goods_show_mode_title</source>
        <translation>Dish display mode</translation>
    </message>
    <message id="kds_set_goods_show_template_big_title">
        <source>kds_set_goods_show_template_big_title</source>
        <translation>Large card template</translation>
    </message>
    <message id="kds_set_goods_show_template_content_title">
        <source>kds_set_goods_show_template_content_title</source>
        <translation>How the dish cards look</translation>
    </message>
    <message id="kds_set_goods_show_template_middle_title">
        <source>kds_set_goods_show_template_middle_title</source>
        <translation>Medium card template</translation>
    </message>
    <message id="kds_set_goods_show_template_title">
        <source>kds_set_goods_show_template_title</source>
        <translation>Display template</translation>
    </message>
    <message id="kds_set_goods_title">
        <source>kds_set_goods_title</source>
        <translation>Side ingredients</translation>
    </message>
    <message id="kds_set_instore_title">
        <source>kds_set_instore_title</source>
        <translation>In store</translation>
    </message>
    <message id="kds_set_intelligent_kitchen_tip_title">
        <source>kds_set_intelligent_kitchen_tip_title</source>
        <translation>Choose the stages of the kitchen this KDS serves</translation>
    </message>
    <message id="kds_set_intelligent_kitchen_title">
        <source>kds_set_intelligent_kitchen_title</source>
        <translation>Smart kitchen</translation>
    </message>
    <message id="kds_set_interface_show_title">
        <source>kds_set_interface_show_title</source>
        <translation>Display</translation>
    </message>
    <message id="kds_set_jd_title">
        <source>kds_set_jd_title</source>
        <translation>JD</translation>
    </message>
    <message id="kds_set_kds_base_config_success">
        <source>kds_set_kds_base_config_success</source>
        <translation>Order sources this KDS shows</translation>
    </message>
    <message id="kds_set_kds_info_title">
        <source>kds_set_kds_info_title</source>
        <translation>Device info</translation>
    </message>
    <message id="kds_set_kds_name_desc_title">
        <source>kds_set_kds_name_desc_title</source>
        <translation>Tells the KDS devices apart</translation>
    </message>
    <message id="kds_set_kds_name_title">
        <source>kds_set_kds_name_title</source>
        <translation>KDS name</translation>
    </message>
    <message id="kds_set_kitchen_kds_work_mode_title">
        <source>kds_set_kitchen_kds_work_mode_title</source>
        <translation>Kitchen KDS work modes</translation>
    </message>
    <message id="kds_set_logout_title">
        <source>kds_set_logout_title</source>
        <translation>Sign out</translation>
    </message>
    <message id="kds_set_make_setting_title">
        <source>kds_set_make_setting_title</source>
        <translation>Cooking</translation>
    </message>
    <message id="kds_set_meituan_title">
        <source>kds_set_meituan_title</source>
        <translation>Meituan</translation>
    </message>
    <message id="kds_set_menu">
        <source>kds_set_menu</source>
        <translation>Set</translation>
    </message>
    <message id="kds_set_merge_package_dish">
        <source>kds_set_merge_package_dish</source>
        <translation>Merge the same dish inside set menus</translation>
    </message>
    <message id="kds_set_merge_package_dish_desc">
        <source>kds_set_merge_package_dish_desc</source>
        <translation>Dishes of set menus merge with the same dishes ordered alone</translation>
    </message>
    <message id="kds_set_merge_same_dish">
        <source>kds_set_merge_same_dish</source>
        <translation>Merge the same dishes</translation>
    </message>
    <message id="kds_set_merge_same_dish_desc">
        <source>kds_set_merge_same_dish_desc</source>
        <translation>The same dishes share one card so they are made together</translation>
    </message>
    <message id="kds_set_merge_same_dish_no">
        <source>kds_set_merge_same_dish_no</source>
        <translation>Dishes never merged</translation>
    </message>
    <message id="kds_set_merge_same_dish_title">
        <source>kds_set_merge_same_dish_title</source>
        <translation>Merging the same dishes</translation>
    </message>
    <message id="kds_set_middle_card">
        <source>kds_set_middle_card</source>
        <translation>Medium card</translation>
    </message>
    <message id="kds_set_middle_card_title">
        <source>kds_set_middle_card_title</source>
        <translation>Medium card</translation>
    </message>
    <message id="kds_set_middle_desc_title">
        <source>kds_set_middle_desc_title</source>
        <translation>Medium cards show more orders at once, for busy kitchens</translation>
    </message>
    <message id="kds_set_minute_title">
        <source>kds_set_minute_title</source>
        <translation>min</translation>
    </message>
    <message id="kds_set_new_order_title">
        <source>kds_set_new_order_title</source>
        <translation>New order announcement</translation>
    </message>
    <message id="kds_set_no_data_title">
        <source>kds_set_no_data_title</source>
        <translation>No data</translation>
    </message>
    <message id="kds_set_no_dish_batch_title">
        <source>kds_set_no_dish_batch_title</source>
        <translation>No batch check-off</translation>
    </message>
    <message id="kds_set_no_dish_batch_title_desc">
        <source>kds_set_no_dish_batch_title_desc</source>
        <translation>Every check-off marks the whole card</translation>
    </message>
    <message id="kds_set_often_dish_batch_title">
        <source>kds_set_often_dish_batch_title</source>
        <translation>Batch check-off often</translation>
    </message>
    <message id="kds_set_often_dish_batch_title_desc">
        <source>kds_set_often_dish_batch_title_desc</source>
        <translation>Every check-off asks for the quantity first</translation>
    </message>
    <message id="kds_set_order_show_range_cancel">
        <source>kds_set_order_show_range_cancel</source>
        <translation>Settings have changed. Save them?</translation>
    </message>
    <message id="kds_set_order_show_range_desc">
        <source>kds_set_order_show_range_desc</source>
        <translation>Only orders within this time range are shown</translation>
    </message>
    <message id="kds_set_order_show_range_exit">
        <source>kds_set_order_show_range_exit</source>
        <translation>Discard</translation>
    </message>
    <message id="kds_set_order_show_range_save">
        <source>kds_set_order_show_range_save</source>
        <translation>Save</translation>
    </message>
    <message id="kds_set_order_show_range_title">
        <source>kds_set_order_show_range_title</source>
        <translation>Order display range</translation>
    </message>
    <message id="kds_set_order_source_tip_title">
        <source>kds_set_order_source_tip_title</source>
        <translation>Choose the order sources</translation>
    </message>
    <message id="kds_set_passing_rule_concent_title">
        <source>kds_set_passing_rule_concent_title</source>
        <translation>Dishes of the linked stations can print a delivery slip once checked off on the delivery screen</translation>
    </message>
    <message id="kds_set_passing_rule_concent_title1">
        <source>kds_set_passing_rule_concent_title1</source>
        <translation>The slip helps the runner take the dish to the right table</translation>
    </message>
    <message id="kds_set_passing_rule_title">
        <source>kds_set_passing_rule_title</source>
        <translation>Delivery rule</translation>
    </message>
    <message id="kds_set_passing_style_picture_title">
        <source>kds_set_passing_style_picture_title</source>
        <translation>Delivery slip sample</translation>
    </message>
    <message id="kds_set_passing_style_title">
        <source>kds_set_passing_style_title</source>
        <translation>Delivery slip layout</translation>
    </message>
    <message id="kds_set_passing_tips_title">
        <source>kds_set_passing_tips_title</source>
        <translation>About delivery</translation>
    </message>
    <message id="kds_set_personal_center_title">
        <source>kds_set_personal_center_title</source>
        <translation>Account</translation>
    </message>
    <message id="kds_set_picture_tips_title">
        <source>kds_set_picture_tips_title</source>
        <translation>See example</translation>
    </message>
    <message id="kds_set_print_goods_concent_title">
        <source>kds_set_print_goods_concent_title</source>
        <translation>Print a delivery slip after check-off</translation>
    </message>
    <message id="kds_set_print_menu_desc_title">
        <source>kds_set_print_menu_desc_title</source>
        <translation>About</translation>
    </message>
    <message id="kds_set_print_menu_title">
        <source>kds_set_print_menu_title</source>
        <translation>Print delivery slip</translation>
    </message>
    <message id="kds_set_save_success">
        <source>kds_set_save_success</source>
        <translation>Saved</translation>
    </message>
    <message id="kds_set_save_title">
        <source>kds_set_save_title</source>
        <translation>Save</translation>
    </message>
    <message id="kds_set_select_dish_title">
        <source>kds_set_select_dish_title</source>
        <translation>Choose dishes</translation>
    </message>
    <message id="kds_set_select_kitchen_title">
        <source>kds_set_select_kitchen_title</source>
        <translation>Choose and save the kitchen stations first</translation>
    </message>
    <message id="kds_set_select_work_mode_tip_title">
        <source>kds_set_select_work_mode_tip_title</source>
        <translation>Choose at least one work mode</translation>
    </message>
    <message id="kds_set_select_work_mode_title">
        <source>kds_set_select_work_mode_title</source>
        <translation>Choose work modes</translation>
    </message>
    <message id="kds_set_shop_name_title">
        <source>kds_set_shop_name_title</source>
        <translation>Shop name</translation>
    </message>
    <message id="kds_set_software_version_title">
        <source>kds_set_software_version_title</source>
        <translation>Software version</translation>
    </message>
    <message id="kds_set_sometimes_dish_batch_title">
        <source>kds_set_sometimes_dish_batch_title</source>
        <translation>Batch check-off sometimes</translation>
    </message>
    <message id="kds_set_sometimes_dish_batch_title_desc">
        <source>kds_set_sometimes_dish_batch_title_desc</source>
        <translation>Tap the card's bottom to choose a quantity, its middle to mark the whole card</translation>
    </message>
    <message id="kds_set_split_make_title">
        <source>kds_set_split_make_title</source>
        <translation>Batch cooking</translation>
    </message>
    <message id="kds_set_split_make_title_desc">
        <source>kds_set_split_make_title_desc</source>
        <translation>A card's dishes can be checked off in several goes</translation>
    </message>
    <message id="kds_set_test_title">
        <source>kds_set_test_title</source>
        <translation>Test</translation>
    </message>
    <message id="kds_set_time_limit_title">
        <source>kds_set_time_limit_title</source>
        <translation>Timeouts must be between 1 and 180 minutes</translation>
    </message>
    <message id="kds_set_time_out_one_tip_desc_title">
        <source>kds_set_time_out_one_tip_desc_title</source>
        <translation>Dishes not done by then show the first timeout colour</translation>
    </message>
    <message id="kds_set_time_out_one_tip_title">
        <source>kds_set_time_out_one_tip_title</source>
        <translation>First timeout</translation>
    </message>
    <message id="kds_set_time_out_tip_title">
        <source>kds_set_time_out_tip_title</source>
        <translation>Timeout example</translation>
    </message>
    <message id="kds_set_time_out_two_tip_title">
        <source>kds_set_time_out_two_tip_title</source>
        <translation>Second timeout</translation>
    </message>
    <message id="kds_set_timeout_content_title">
        <source>kds_set_timeout_content_title</source>
        <translation>Announce dishes that time out</translation>
    </message>
    <message id="kds_set_timeout_title">
        <source>kds_set_timeout_title</source>
        <translation>Timeout announcement</translation>
    </message>
    <message id="kds_set_view_preview_title">
        <source>kds_set_view_preview_title</source>
        <translation>Preview</translation>
    </message>
    <message id="kds_set_voice_content_title">
        <source>kds_set_voice_content_title</source>
        <translation>Announce new orders</translation>
    </message>
    <message id="kds_set_voice_setup_title">
        <source>kds_set_voice_setup_title</source>
        <translation>Voice settings</translation>
    </message>
    <message id="kds_set_voice_tip_title">
        <source>kds_set_voice_tip_title</source>
        <translation>Turn on voice announcements first</translation>
    </message>
    <message id="kds_set_voice_title">
        <source>kds_set_voice_title</source>
        <translation>Voice announcements</translation>
    </message>
    <message id="kds_set_work_mode_tip_title">
        <source>kds_set_work_mode_tip_title</source>
        <translation>Choose the work modes</translation>
    </message>
    <message id="kds_setting_title">
        <source>kds_setting_title</source>
        <translation>Settings</translation>
    </message>
    <message id="kds_side_ingredients_done_title">
        <source>kds_side_ingredients_done_title</source>
        <translation>Prepared</translation>
    </message>
    <message id="kds_side_ingredients_title">
        <source>kds_side_ingredients_title</source>
        <translation>Side ingredients</translation>
    </message>
    <message id="kds_side_ingredients_wait_title">
        <source>kds_side_ingredients_wait_title</source>
        <translation>To prepare</translation>
    </message>
    <message id="kds_sideIngredients_cooking_delivery_num_title">
        <source>kds_sideIngredients_cooking_delivery_num_title</source>
        <translation>%1 quantity (%2 of %3)</translation>
    </message>
    <message id="kds_sideIngredients_num_title">
        <source>kds_sideIngredients_num_title</source>
        <translation>Prepare</translation>
    </message>
    <message id="kds_start_page_title">
        <source>kds_start_page_title</source>
        <translation>Kitchen Display System is starting…</translation>
    </message>
    <message id="kds_takeout">
        <source>kds_takeout</source>
        <translation>Delivery orders</translation>
    </message>
    <message id="kds_timeout">
        <source>kds_timeout</source>
        <translation>Late</translation>
    </message>
    <message id="kds_timeout_title">
        <source>kds_timeout_title</source>
        <translation>Late</translation>
    </message>
    <message id="kds_top_down_title">
        <source>kds_top_down_title</source>
        <translation>Show</translation>
    </message>
    <message id="kds_top_up_title">
        <source>kds_top_up_title</source>
        <translation>Hide</translation>
    </message>
    <message id="kds_two_time_out_desc_title">
        <source>kds_two_time_out_desc_title</source>
        <translation>Dishes not done by then show the second timeout colour</translation>
    </message>
    <message id="kds_two_time_out_minue_title">
        <source>kds_two_time_out_minue_title</source>
        <translation>Second timeout (minutes)</translation>
    </message>
    <message id="kds_two_time_out_tip_title">
        <source>kds_two_time_out_tip_title</source>
        <translation>The second timeout must be longer than the first</translation>
    </message>
    <message id="kds_unbind_shop_tip_title">
        <source>kds_unbind_shop_tip_title</source>
        <translation>After unbinding you must enter the shop ID again to sign in. Unbind?</translation>
    </message>
    <message id="kds_view_set_title">
        <source>kds_view_set_title</source>
        <translation>Display settings</translation>
    </message>
    <message id="kds_view_show_mode_desc_title">
        <source>kds_view_show_mode_desc_title</source>
        <translation>How the dish cards are shown</translation>
    </message>
    <message id="kds_view_show_mode_title">
        <source>kds_view_show_mode_title</source>
        <translation>Display mode</translation>
    </message>
    <message id="kds_voice_remind_desc_title">
        <source>kds_voice_remind_desc_title</source>
        <translation>Announce new orders and timeouts</translation>
    </message>
    <message id="kds_voice_remind_title">
        <source>kds_voice_remind_title</source>
        <translation>Voice announcements</translation>
    </message>
    <message id="kds_wait_dish_cannot_operate_tips">
        <source>kds_wait_dish_cannot_operate_tips</source>
        <translation>Dishes on hold cannot be marked</translation>
    </message>
    <message id="kds_wait_dish_waiting_tips">
        <source>kds_wait_dish_waiting_tips</source>
        <translation>On hold</translation>
    </message>
    <message id="minimize">
        <source>minimize</source>
        <translation>Minimize</translation>
    </message>
    <message id="close">
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message id="net_error">
        <source>net_error</source>
        <translation>Network error, please try again later</translation>
    </message>
    <message id="net_disconnected">
        <source>net_disconnected</source>
        <translation>No network connection, please check the network</translation>
    </message>
    <message id="net_disconnected_check">
        <source>net_disconnected_check</source>
        <translation>The connection timed out, please check the network</translation>
    </message>
    <message id="request_timeout">
        <source>request_timeout</source>
        <translation>The request timed out, please try again later</translation>
    </message>
    <message id="response_too_large">
        <source>response_too_large</source>
        <translation>The server&apos;s answer is too large</translation>
    </message>
    <message id="request_cancel">
        <source>request_cancel</source>
        <translation>The request was cancelled</translation>
    </message>
    <message id="certificate_error">
        <source>certificate_error</source>
        <translation>The server certificate could not be verified</translation>
    </message>
    <message id="当前设备与主收银不在同一个WIFI或局域网内">
        <source>当前设备与主收银不在同一个WIFI或局域网内</source>
        <translation>This device and the main cashier are not on the same Wi-Fi or local network</translation>
    </message>
    <message id="请先开启[同一订单，合并相同菜]">
        <source>请先开启[同一订单，合并相同菜]</source>
        <translation>Turn on [Merge the same dish within an order] first</translation>
    </message>
    <message id="登录失败!加解密失败">
        <source>登录失败!加解密失败</source>
        <translation>Sign-in failed: encryption failed</translation>
    </message>
    <message id="kds_page_up_title">
        <source>kds_page_up_title</source>
        <translation>Page up</translation>
    </message>
    <message id="kds_page_down_title">
        <source>kds_page_down_title</source>
        <translation>Page down</translation>
    </message>
    <message id="kds_close_title">
        <source>kds_close_title</source>
        <translation>Close</translation>
    </message>
    <message id="kds_num_button_delete_title">
        <source>kds_num_button_delete_title</source>
        <translation>Delete</translation>
    </message>
    <message id="kds_link_status_linked">
        <source>kds_link_status_linked</source>
        <translation>Linked to the main cashier</translation>
    </message>
    <message id="kds_link_status_connecting">
        <source>kds_link_status_connecting</source>
        <translation>Connecting to the main cashier</translation>
    </message>
    <message id="kds_link_status_reconnecting">
        <source>kds_link_status_reconnecting</source>
        <translation>Reconnecting (%1/%2)</translation>
    </message>
    <message id="kds_link_status_offline">
        <source>kds_link_status_offline</source>
        <translation>Offline since %1</translation>
    </message>
    <message id="kds_link_status_data_unreadable">
        <source>kds_link_status_data_unreadable</source>
        <translation>Main cashier data cannot be read</translation>
    </message>
    <message id="kds_link_status_corrected">
        <source>kds_link_status_corrected</source>
        <translation>Corrected %1 line(s)</translation>
    </message>
    <message id="kds_board_verified_title">
        <source>kds_board_verified_title</source>
        <translation>Board last verified</translation>
    </message>
    <message id="kds_link_cards_may_be_stale">
        <source>kds_link_cards_may_be_stale</source>
        <translation>No link to the main cashier: the dishes may be out of date</translation>
    </message>
    <message id="kds_link_down_operation_refused">
        <source>kds_link_down_operation_refused</source>
        <translation>Not linked to the main cashier: nothing was changed, try again shortly</translation>
    </message>
    <message id="kds_making_time_title">
        <source>kds_making_time_title</source>
        <translation>Making time (order to done)</translation>
    </message>
    <message id="kds_making_time_value">
        <source>kds_making_time_value</source>
        <translation>median %1 min · 90% %2 min · %3 dishes</translation>
    </message>
    <message id="kds_guest_board_title">
        <source>kds_guest_board_title</source>
        <translation>Pickup board</translation>
    </message>
    <message id="kds_guest_board_making">
        <source>kds_guest_board_making</source>
        <translation>Preparing</translation>
    </message>
    <message id="kds_guest_board_ready">
        <source>kds_guest_board_ready</source>
        <translation>Please collect</translation>
    </message>
    <message id="kds_guest_board_row">
        <source>kds_guest_board_row</source>
        <translation>Guests' pickup board</translation>
    </message>
    <message id="kds_guest_board_row_value">
        <source>kds_guest_board_row_value</source>
        <translation>%1 shows or hides it</translation>
    </message>
    <message id="kds_speed_title">
        <source>kds_speed_title</source>
        <translation>Service speed</translation>
    </message>
    <message id="kds_speed_export">
        <source>kds_speed_export</source>
        <translation>Export</translation>
    </message>
    <message id="kds_speed_slowest">
        <source>kds_speed_slowest</source>
        <translation>The five slowest dishes</translation>
    </message>
    <message id="kds_speed_slowest_note">
        <source>kds_speed_slowest_note</source>
        <translation>From the order to the end of its last stage</translation>
    </message>
    <message id="kds_speed_dish_row">
        <source>kds_speed_dish_row</source>
        <translation>%1. %2 · median %3 min · 90% %4 min · %5 dishes</translation>
    </message>
    <message id="kds_speed_chart">
        <source>kds_speed_chart</source>
        <translation>Time from the order to the end of each stage, per hour</translation>
    </message>
    <message id="kds_speed_legend">
        <source>kds_speed_legend</source>
        <translation>solid: median · dashed: 90%</translation>
    </message>
    <message id="kds_speed_minutes_axis">
        <source>kds_speed_minutes_axis</source>
        <translation>%1 min</translation>
    </message>
    <message id="kds_speed_exported">
        <source>kds_speed_exported</source>
        <translation>Exported to %1</translation>
    </message>
    <message id="kds_speed_export_failed">
        <source>kds_speed_export_failed</source>
        <translation>Export failed: %1</translation>
    </message>
    <message id="kds_speed_export_hint">
        <source>kds_speed_export_hint</source>
        <translation>Export saves the figures of %1 dishes in the Documents folder</translation>
    </message>
    <message id="kds_speed_csv_dish">
        <source>kds_speed_csv_dish</source>
        <translation>Dish</translation>
    </message>
    <message id="kds_speed_csv_count">
        <source>kds_speed_csv_count</source>
        <translation>Count</translation>
    </message>
    <message id="kds_speed_csv_median">
        <source>kds_speed_csv_median</source>
        <translation>Median (min)</translation>
    </message>
    <message id="kds_speed_csv_p90">
        <source>kds_speed_csv_p90</source>
        <translation>90th percentile (min)</translation>
    </message>
    <message id="kds_all_day_title">
        <source>kds_all_day_title</source>
        <translation>All day</translation>
    </message>
    <message id="kds_all_day_filter_tips">
        <source>kds_all_day_filter_tips</source>
        <translation>One dish shown: tap to show all</translation>
    </message>
    <message id="kds_offline_bump_pending">
        <source>kds_offline_bump_pending</source>
        <translation>Pending</translation>
    </message>
    <message id="kds_offline_bump_undo">
        <source>kds_offline_bump_undo</source>
        <translation>Tap to undo</translation>
    </message>
    <message id="kds_offline_bump_queue_full">
        <source>kds_offline_bump_queue_full</source>
        <translation>Too many dish actions are waiting for the main cashier: this one was not kept, wait for the link</translation>
    </message>
    <message id="kds_offline_bump_queue_too_old">
        <source>kds_offline_bump_queue_too_old</source>
        <translation>The main cashier has been away too long: this dish action was not kept, wait for the link</translation>
    </message>
    <message id="kds_offline_bump_already_pending">
        <source>kds_offline_bump_already_pending</source>
        <translation>This dish already has an action waiting to be sent: wait, or undo it first</translation>
    </message>
    <message id="kds_offline_bump_refused">
        <source>kds_offline_bump_refused</source>
        <translation>%1 %2: the main cashier did not take the action made while offline; shown as the cashier has it</translation>
    </message>
    <message id="kds_board_stale_since">
        <source>kds_board_stale_since</source>
        <translation>Data as of %1</translation>
    </message>
    <message id="自营外卖">
        <source>自营外卖</source>
        <translation>Own delivery</translation>
    </message>
    <message id="到店自取">
        <source>到店自取</source>
        <translation>Pickup</translation>
    </message>
    <message id="美团外卖">
        <source>美团外卖</source>
        <translation>Meituan</translation>
    </message>
    <message id="饿了么外卖">
        <source>饿了么外卖</source>
        <translation>Ele.me</translation>
    </message>
    <message id="抖音外卖">
        <source>抖音外卖</source>
        <translation>Douyin</translation>
    </message>
    <message id="京东外卖">
        <source>京东外卖</source>
        <translation>JD</translation>
    </message>
    <message id="收银机点餐">
        <source>收银机点餐</source>
        <translation>Cashier</translation>
    </message>
    <message id="携客通点餐">
        <source>携客通点餐</source>
        <translation>Xiketong</translation>
    </message>
    <message id="堂食扫码点餐">
        <source>堂食扫码点餐</source>
        <translation>Table QR code</translation>
    </message>
    <message id="云店自助点单">
        <source>云店自助点单</source>
        <translation>Cloud store self-order</translation>
    </message>
    <message id="全部">
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message id="店内">
        <source>店内</source>
        <translation>In store</translation>
    </message>
    <message id="已选:">
        <source>已选:</source>
        <translation>Chosen:</translation>
    </message>
    <message id="选择菜品(多选)">
        <source>选择菜品(多选)</source>
        <translation>Choose dishes (several)</translation>
    </message>
    <message id="搜索菜品">
        <source>搜索菜品</source>
        <translation>Search dishes</translation>
    </message>
    <message id="暂无数据">
        <source>暂无数据</source>
        <translation>No data</translation>
    </message>
    <message id="全选">
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message id="确认">
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message id="(单选)">
        <source>(单选)</source>
        <translation> (one choice)</translation>
    </message>
    <message id="分批配菜设置">
        <source>分批配菜设置</source>
        <translation>Preparation in batches</translation>
    </message>
    <message id="分批制作设置">
        <source>分批制作设置</source>
        <translation>Cooking in batches</translation>
    </message>
    <message id="分批传菜设置">
        <source>分批传菜设置</source>
        <translation>Delivery in batches</translation>
    </message>
    <message id="KDS关联后厨档口的菜品，在传菜屏划菜之后，可打印传菜单帮助传菜员送餐到桌">
        <source>KDS关联后厨档口的菜品，在传菜屏划菜之后，可打印传菜单帮助传菜员送餐到桌</source>
        <translation>Dishes of the linked kitchen stations print a delivery slip once marked on the delivery screen, so the runner brings them to the table</translation>
    </message>
    <message id="win7语音播报">
        <source>win7语音播报</source>
        <translation>Windows 7 voice</translation>
    </message>
    <message id="若当前播报出现异常时，可打开此开关">
        <source>若当前播报出现异常时，可打开此开关</source>
        <translation>Turn this on if announcements misbehave</translation>
    </message>
</context>
</TS>
